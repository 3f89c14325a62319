// The relationships among chosen animals (a season's candidates, the sows and
// boars of a plan), exact in double precision from the whole herd-book,
// however large, without a matrix of the herd-book: only the chosen animals'
// own block is held.
//
// They are computed on the part of the herd-book they rest on, the chosen
// animals and all their known ancestors (pedigree_of_chosen.h), one
// relationship column per chosen animal (relationship_column.h) from that
// part's Mendelian variances (inbreeding.h): the column of the chosen animal
// at place s, taken up to s, gives its relationship with every chosen animal
// at a place up to s, so each pair comes from one column. The columns are
// shared among threads; each is computed by the same operations whatever the
// number of threads, so the block has the same bits with any number.
//
// Chosen animals are named by their index in the list given (0, 1, ...).
#pragma once

#include <cstddef>
#include <vector>

#include "kinship/animal_table.h"

namespace kinship {

// The most chosen animals that a program holding their block (and its own
// dense data of the same size, a season's problem or plan) takes: at the
// limit about 0.8 GB and a few seconds on a current desktop computer.
inline constexpr int kMostChosenAnimals = 10000;

class RelationshipBlock {
 public:
  // `rows` are rows of the table, any order, repeats allowed; a parent at or
  // after its offspring's row is taken as unknown. With as many threads as
  // the process may run at once.
  RelationshipBlock(const AnimalTable& table, const std::vector<int>& rows);
  // With at most `threads` threads (at least one).
  RelationshipBlock(const AnimalTable& table, const std::vector<int>& rows, int threads);

  // The chosen animals.
  int size() const { return static_cast<int>(rank_.size()); }
  // The animals of the herd-book the block rests on: the chosen animals and
  // all their known ancestors.
  int pedigree_animals() const { return pedigree_animals_; }

  double a(int i, int j) const {
    int p = rank_[static_cast<std::size_t>(i)], q = rank_[static_cast<std::size_t>(j)];
    if (p > q) std::swap(p, q);
    return elements_[segment(q) + static_cast<std::size_t>(p)];
  }
  // F(i) = a(i,i) - 1.
  double inbreeding(int i) const { return a(i, i) - 1.0; }
  // fxy(i,j) = a(i,j) / 2, the coancestry of i and j.
  double fxy(int i, int j) const { return 0.5 * a(i, j); }

 private:
  // Where the elements of rank q (with ranks 0..q) start.
  static std::size_t segment(int q) { return static_cast<std::size_t>(q) * (static_cast<std::size_t>(q) + 1) / 2; }

  std::vector<int> rank_;  // index -> rank, the chosen animals ordered by place
  int pedigree_animals_ = 0;
  std::vector<double> elements_;
};

}  // namespace kinship
