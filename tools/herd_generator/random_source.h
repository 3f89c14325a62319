// A seeded source of random numbers that gives the same sequence on every
// platform and compiler (SplitMix64 with integer-only draws), so that a seed
// always names the same herd.
#pragma once

#include <cstdint>

namespace herd_generator {

class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next();
  // A whole number from 0 to count - 1 (count >= 1).
  int below(int count);
  // A whole number from low to high, both included.
  int between(int low, int high);
  // True with the given chance in percent.
  bool chance(int percent);

 private:
  std::uint64_t state_;
};

}  // namespace herd_generator
