#include "cubriciones/sow_pairs.h"

namespace cubriciones {

std::vector<Index> list_starts(const PairsInOrder& pairs, Index sows, Index boars, float bar) {
  std::vector<Index> first(sows + 1, 0);
  for (Index i = 0; i < sows; ++i) {
    Index below = 0, above = boars;  // her pairs at or below the bar come first
    while (below < above) {
      const Index middle = below + (above - below) / 2;
      if (pairs.value(i, middle) <= bar) {
        below = middle + 1;
      } else {
        above = middle;
      }
    }
    first[i + 1] = first[i] + below + 1;
  }
  return first;
}

// Out of line, a loop with nothing else in it, so that what it reads stays
// in registers.
Index PackedPairs::next(Index q, const Bound* bound, Bound from, Limit limit) const {
  const std::uint32_t* word = word_.data();
  while (true) {
    const std::uint32_t w = word[q];
    if (w > limit || from + static_cast<Bound>(w >> shift_) < bound[w & mask_]) return q;
    ++q;
  }
}

}  // namespace cubriciones
