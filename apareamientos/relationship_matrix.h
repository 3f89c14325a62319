// The additive relationship coefficients a(x,y) of every pair of loaded
// animals, by the tabular method in single precision, row by row in row order:
//
//   a(i,i) = 1                          when a parent of i is unknown
//          = 1 + 0.5 a(s,d)             with s, d the parents of i
//   a(i,j) = 0.5 (a(i,dj) + a(i,sj))    for j > i, an unknown parent's term 0
//
// An element that the row-by-row order has not reached yet when it is read
// (a parent that stands after its offspring) counts as 0. Both triangles are
// stored, so a row can be read in one pass.
//
// Indexed by row number 1..N; row 0 and column 0 hold zeros.
#pragma once

#include <cstddef>
#include <memory>

#include "animal_table.h"

namespace apareamientos {

class RelationshipMatrix {
 public:
  explicit RelationshipMatrix(const AnimalTable& table);

  int size() const { return n_; }
  float a(int x, int y) const { return data_.get()[index(x, y)]; }
  // F(x) = a(x,x) - 1.
  float inbreeding(int x) const { return a(x, x) - 1.0f; }
  // fxy(x,y) = a(x,y) / 2, the coancestry of x and y.
  float fxy(int x, int y) const { return 0.5f * a(x, y); }
  // a(x,0..N).
  const float* row(int x) const { return data_.get() + index(x, 0); }

 private:
  struct Release {
    std::size_t alignment;
    void operator()(float* p) const;
  };

  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(x) * stride_ + static_cast<std::size_t>(y);
  }
  float* mutable_row(int x) { return data_.get() + index(x, 0); }
  void allocate();
  void compute(const AnimalTable& table);
  void compute_row(int i, int block_start, const std::int32_t* sire, const std::int32_t* dam);
  void mirror_block(int block_start, int block_end);

  int n_;
  std::size_t stride_;
  // Some parent stands at or after its offspring.
  bool later_parents_ = false;
  std::unique_ptr<float[], Release> data_;
};

}  // namespace apareamientos
