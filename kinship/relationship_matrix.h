// The additive relationship coefficients a(x,y) of every pair of loaded
// animals, by the tabular method in single precision, row by row in row order:
//
//   a(i,i) = 1                          when a parent of i is unknown
//          = 1 + 0.5 a(s,d)             with s, d the parents of i
//   a(i,j) = 0.5 (a(i,dj) + a(i,sj))    for j > i, an unknown parent's term 0
//
// An element that the row-by-row order has not reached yet when it is read
// (a parent that stands after its offspring) counts as 0.
//
// a(x,y) = a(y,x), so one triangle holds every element (relationship_triangle.h
// tells how it is laid out). The rows are filled by several threads when the
// processor has them; the elements are the same, bit for bit, with any number
// of threads.
//
// Indexed by row number 1..N; row 0 and column 0 read as zeros.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "kinship/animal_table.h"
#include "kinship/relationship_triangle.h"

namespace kinship {

class RelationshipMatrix {
 public:
  // With as many threads as the process may run at once.
  explicit RelationshipMatrix(const AnimalTable& table);
  // With at most `threads` threads (at least one).
  RelationshipMatrix(const AnimalTable& table, int threads);

  int size() const { return n_; }
  float a(int x, int y) const { return x <= y ? element(x, y) : element(y, x); }
  // F(x) = a(x,x) - 1.
  float inbreeding(int x) const { return element(x, x) - 1.0f; }
  // fxy(x,y) = a(x,y) / 2, the coancestry of x and y.
  float fxy(int x, int y) const { return 0.5f * a(x, y); }
  // a(x, ys[k]) into to[k] for every k: quicker than calls of a() between
  // which other work is done, when many elements of a row are read.
  void copy_row(int x, const std::vector<int>& ys, float* to) const;

 private:
  struct Release {
    std::size_t alignment;
    void operator()(float* p) const;
  };

  // x <= y.
  float element(int x, int y) const { return x <= 0 ? 0.0f : data_.get()[layout_.index(x, y)]; }
  void allocate();
  void compute(const AnimalTable& table, int threads);

  int n_;
  triangle::Layout layout_;
  std::unique_ptr<float[], Release> data_;
};

}  // namespace kinship
