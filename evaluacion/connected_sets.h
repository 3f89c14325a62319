// Disjoint sets joined pair by pair (union–find with path halving): the
// connected sets of fixed-effect levels, and of pedigree rows linked by
// parenthood.
#pragma once

#include <cstddef>
#include <cstdint>
#include <numeric>
#include <vector>

namespace evaluacion {

class ConnectedSets {
 public:
  explicit ConnectedSets(std::size_t count) : parent_(count) { std::iota(parent_.begin(), parent_.end(), 0); }
  std::int32_t root(std::int32_t x) {
    while (at(x) != x) {
      at(x) = at(at(x));
      x = at(x);
    }
    return x;
  }
  void join(std::int32_t x, std::int32_t y) { at(root(x)) = root(y); }

 private:
  std::int32_t& at(std::int32_t x) { return parent_[static_cast<std::size_t>(x)]; }
  std::vector<std::int32_t> parent_;
};

}  // namespace evaluacion
