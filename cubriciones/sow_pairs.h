// The sows' pairs at or below the bar as the least sum's scans read them:
// each sow's in the order of her list (pairs_in_order.h), ended by a pair
// that ends every scan, so that the scan's one loop needs no other test.
//
// A scan looks, from some place of a sow's list, for the first pair that may
// lower its boar's bound (from + cost < bound[boar]) or ends the scan (a cost
// above `limit`, of which the end of the list is one). A pair of the flow is
// not an arc the scan may follow: it points to the boar past the last, whose
// bound no pair passes.
//
// Two layouts of the same lists, chosen by the size of the numbers:
// PackedPairs holds a pair in one 32-bit word (its cost above its boar) with
// 32-bit bounds, for plans whose every distance fits (least_sum.cpp says
// when); WidePairs keeps costs and boars apart, with bounds of the searches'
// own type.
#pragma once

#include <cstdint>
#include <vector>

#include "cubriciones/pairs_in_order.h"
#include "cubriciones/plan_index.h"

namespace cubriciones {

// Where each sow's list starts in a layout: her pairs at or below the bar,
// then the end; one more number gives the whole length.
std::vector<Index> list_starts(const PairsInOrder& pairs, Index sows, Index boars, float bar);

class PackedPairs {
 public:
  using Bound = std::int32_t;
  using Limit = std::uint32_t;

  // cost(sow, k): the cost of the sow's k-th pair (below 2^27 / (boars + 2)).
  template <class CostOf>
  PackedPairs(const PairsInOrder& pairs, Index sows, Index boars, float bar, CostOf cost);

  Index start(Index sow) const { return first_[sow]; }
  Index boar(Index q) const { return word_[q] & mask_; }
  Bound cost(Index q) const { return static_cast<Bound>(word_[q] >> shift_); }
  // Costs above `most` (0 or more) end a scan.
  Limit limit(std::int64_t most) const {
    const std::int64_t cost = most < std::int64_t(most_cost_) ? most : std::int64_t(most_cost_);
    return (static_cast<Limit>(cost < 0 ? 0 : cost) << shift_) | mask_;
  }
  bool ends(Index q, Limit limit) const { return word_[q] > limit; }
  Index next(Index q, const Bound* bound, Bound from, Limit limit) const;
  // The boar a pair points to: his own, or past the last while it is in the flow.
  void point(Index sow, Index position, Index boar) {
    std::uint32_t& w = word_[first_[sow] + position];
    w = (w & ~mask_) | static_cast<std::uint32_t>(boar);
  }
  void prefetch(Index q) const {
    __builtin_prefetch(word_.data() + q);
    __builtin_prefetch(word_.data() + q + 16);
  }

 private:
  std::vector<Index> first_;
  int shift_;
  std::uint32_t mask_;
  std::uint32_t most_cost_;
  std::vector<std::uint32_t> word_;
};

// Costs of type Stored (a Cost, or 32 bits for a 64-bit Cost), bounds of
// type Cost.
template <class Cost, class Stored>
class WidePairs {
 public:
  using Bound = Cost;
  using Limit = Stored;

  template <class CostOf>
  WidePairs(const PairsInOrder& pairs, Index sows, Index boars, float bar, CostOf cost, Stored end_of_list);

  Index start(Index sow) const { return first_[sow]; }
  Index boar(Index q) const { return boar_[q]; }
  const Stored& cost(Index q) const { return cost_[q]; }
  Limit limit(const Cost& most) const { return most < Cost(end_of_list_) ? Stored(most) : end_of_list_ - Stored(1); }
  bool ends(Index q, const Limit& limit) const { return limit < cost_[q]; }
  Index next(Index q, const Bound* bound, const Bound& from, const Limit& limit) const {
    while (!(limit < cost_[q]) && !(from + cost_[q] < bound[boar_[q]])) ++q;
    return q;
  }
  void point(Index sow, Index position, Index boar) {
    boar_[first_[sow] + position] = static_cast<std::uint16_t>(boar);
  }
  void prefetch(Index) const {}

 private:
  std::vector<Index> first_;
  Stored end_of_list_;
  std::vector<Stored> cost_;
  std::vector<std::uint16_t> boar_;
};

template <class CostOf>
PackedPairs::PackedPairs(const PairsInOrder& pairs, Index sows, Index boars, float bar, CostOf cost)
    : first_(list_starts(pairs, sows, boars, bar)), shift_(0), mask_(0), most_cost_(0) {
  while ((Index{1} << shift_) <= boars) ++shift_;  // room for boars + 1 numbers
  mask_ = (std::uint32_t{1} << shift_) - 1;
  most_cost_ = (~std::uint32_t{0} >> shift_) - 1;
  word_.resize(first_.back());
  for (Index i = 0; i < sows; ++i) {
    Index q = first_[i];
    for (Index k = 0; q + 1 < first_[i + 1]; ++q, ++k) {
      word_[q] = (static_cast<std::uint32_t>(cost(i, k)) << shift_) | static_cast<std::uint32_t>(pairs.boar(i, k));
    }
    word_[q] = ~std::uint32_t{0};
  }
}

template <class Cost, class Stored>
template <class CostOf>
WidePairs<Cost, Stored>::WidePairs(const PairsInOrder& pairs, Index sows, Index boars, float bar, CostOf cost,
                                   Stored end_of_list)
    : first_(list_starts(pairs, sows, boars, bar)), end_of_list_(end_of_list) {
  cost_.resize(first_.back());
  boar_.resize(first_.back());
  for (Index i = 0; i < sows; ++i) {
    Index q = first_[i];
    for (Index k = 0; q + 1 < first_[i + 1]; ++q, ++k) {
      cost_[q] = static_cast<Stored>(cost(i, k));
      boar_[q] = static_cast<std::uint16_t>(pairs.boar(i, k));
    }
    cost_[q] = end_of_list;
    boar_[q] = 0;
  }
}

}  // namespace cubriciones
