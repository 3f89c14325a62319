// The plain tabular loop, the yardstick of the mating program's matrix (its
// benchmark and its tests): a zeroed capacity x capacity array (5000 x 5000 by
// default, as the loop was first written), row i, then every j > i, each value
// stored at a(i,j) and at its mirror a(j,i) in the same step.
#pragma once

#include <cstddef>
#include <vector>

#include "kinship/animal_table.h"

namespace herd::testing {

class StraightforwardMatrix {
 public:
  static constexpr int kCapacity = 5000;

  // A capacity of at least the table's animal count.
  explicit StraightforwardMatrix(const kinship::AnimalTable& table, int capacity = kCapacity);

  float a(int x, int y) const { return a_[index(x, y)]; }

 private:
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(x - 1) * capacity_ + static_cast<std::size_t>(y - 1);
  }
  std::size_t capacity_;
  std::vector<float> a_;
};

}  // namespace herd::testing
