/*
 * Steps a 64-bit state and scrambles it into each number; the ranged draws are remainders of it.
 */
#include "tools/herd_generator/random_source.h"

namespace herd_generator {

std::uint64_t RandomSource::next() {
  state_ += 0x9E3779B97F4A7C15ULL;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

int RandomSource::below(int count) {
  // Returns without advancing the state, so such a call uses up no draw.
  if (count <= 1) return 0;
  return static_cast<int>(next() % static_cast<std::uint64_t>(count));
}

int RandomSource::between(int low, int high) { return low + below(high - low + 1); }

bool RandomSource::chance(int percent) { return below(100) < percent; }

}  // namespace herd_generator
