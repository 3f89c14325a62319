// Each sow's boars in increasing fxy (then increasing boar number): the pairs
// at or below a bar are then the first ones of every list.
//
// The lists are sorted by a stable radix sort on the bits of the single-
// precision coefficients (for a number >= 0 the bits order as the values do),
// so the order is that of a stable comparison sort, in time linear in the
// pairs.
#pragma once

#include <cstdint>
#include <vector>

#include "cubriciones/plan_index.h"
#include "cubriciones/plan_problem.h"

namespace cubriciones {

class PairsInOrder {
 public:
  explicit PairsInOrder(const PlanProblem& problem);

  // The k-th boar of the sow's list.
  Index boar(Index sow, Index k) const { return order_[start(sow) + k]; }
  // The fxy of the sow's k-th pair.
  float value(Index sow, Index k) const { return value_[start(sow) + k]; }
  // Where the boar stands in the sow's list.
  Index position(Index sow, Index boar) const { return position_[start(sow) + boar]; }

 private:
  Index start(Index sow) const { return sow * boars_; }
  Index boars_;
  std::vector<std::uint16_t> order_;
  std::vector<std::uint16_t> position_;
  std::vector<float> value_;
};

}  // namespace cubriciones
