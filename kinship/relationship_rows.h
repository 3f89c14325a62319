// The relationships among chosen animals (a season's candidates) as the rows
// of their block, each element rounded once to single precision from the
// exact double of the whole herd-book: held whole, n x n, when most pairs
// are related, or as the elements that are not 0, row by row in column
// order, when few are (at most one in eight), as among founders or animals
// of separate families.
//
// Built from the pedigree (chosen_relationships) the sparse form never
// passes through a dense block: the chosen animals are grouped by family
// (pedigree_in_families.h), animals of different families are unrelated, and
// only the pairs within a family are computed.
//
// Chosen animals are named by their index in the list given (0, 1, ...).
#pragma once

#include <cstddef>
#include <vector>

#include "kinship/animal_table.h"

namespace kinship {

class RelationshipRows {
 public:
  enum class Form { fitting, dense, sparse };

  RelationshipRows() = default;
  // From the whole block, n x n row after row; `fitting` holds it sparse
  // when at most one element in eight is not 0.
  RelationshipRows(int n, std::vector<float> elements, Form form = Form::fitting);
  // The sparse form given: row i's columns (ascending) and elements at
  // [start[i], start[i+1]).
  RelationshipRows(int n, std::vector<std::size_t> start, std::vector<int> columns, std::vector<float> values);

  int size() const { return n_; }
  bool sparse() const { return sparse_; }

  float at(int i, int j) const;
  // The dense form's row i (n elements).
  const float* dense_row(int i) const {
    return dense_.data() + static_cast<std::size_t>(i) * static_cast<std::size_t>(n_);
  }
  // The sparse form's row i: its elements that are not 0, `count` of them,
  // at ascending columns.
  struct Sparse {
    const int* columns;
    const float* values;
    std::size_t count;
  };
  Sparse sparse_row(int i) const {
    const std::size_t from = start_[static_cast<std::size_t>(i)], to = start_[static_cast<std::size_t>(i) + 1];
    return {columns_.data() + from, values_.data() + from, to - from};
  }
  // Held sparse, and i related to no other chosen animal.
  bool unrelated(int i) const {
    return sparse_ && start_[static_cast<std::size_t>(i) + 1] - start_[static_cast<std::size_t>(i)] == 1 &&
           columns_[start_[static_cast<std::size_t>(i)]] == i;
  }
  // term(k, element) for row i's elements in column order: every one in the
  // dense form, those that are not 0 in the sparse form.
  template <class Term>
  void for_each_in_row(int i, Term&& term) const {
    if (sparse_) {
      const Sparse row = sparse_row(i);
      for (std::size_t t = 0; t < row.count; ++t) term(row.columns[t], row.values[t]);
    } else {
      const float* row = dense_row(i);
      for (int k = 0; k < n_; ++k) term(k, row[k]);
    }
  }

 private:
  void become_sparse();

  int n_ = 0;
  bool sparse_ = false;
  std::vector<float> dense_;
  std::vector<std::size_t> start_;  // sparse: row i at [start_[i], start_[i+1])
  std::vector<int> columns_;
  std::vector<float> values_;
};

// A row of the block at a time spread out whole (0 where the sparse form
// holds nothing), for work that reads a row at any columns.
class WholeRow {
 public:
  explicit WholeRow(const RelationshipRows& rows) : rows_(rows) {}
  // Valid until the next call.
  const float* operator()(int i);

 private:
  const RelationshipRows& rows_;
  std::vector<float> spread_;
  int spread_row_ = -1;
};

struct ChosenRelationships {
  RelationshipRows rows;
  std::vector<double> inbreeding;  // F of each chosen animal, in double: a(i,i) - 1
  int pedigree_animals = 0;        // the chosen animals and all their known ancestors
};

// `rows` are rows of the table, any order, repeats allowed; a parent at or
// after its offspring's row is taken as unknown. With at most `threads`
// threads; the same bits with any number.
ChosenRelationships chosen_relationships(const AnimalTable& table, const std::vector<int>& rows, int threads);

}  // namespace kinship
