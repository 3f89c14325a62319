// The plain tabular loop, for comparison: a fixed 5000 x 5000 array, zeroed,
// row i, then every j > i, each value stored at a(i,j) and at its mirror a(j,i)
// in the same step.
#pragma once

#include <cstddef>
#include <vector>

#include "animal_table.h"

namespace bench {

class StraightforwardMatrix {
 public:
  static constexpr int kCapacity = 5000;

  explicit StraightforwardMatrix(const apareamientos::AnimalTable& table);

  float a(int x, int y) const { return a_[index(x, y)]; }

 private:
  static std::size_t index(int x, int y) {
    return static_cast<std::size_t>(x - 1) * kCapacity + static_cast<std::size_t>(y - 1);
  }
  std::vector<float> a_;
};

}  // namespace bench
