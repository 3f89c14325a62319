/*
 * Holds the plan as it grows: a bit per pair, the sows of each boar, a cursor per sow and the
 * counts at the two places. pair() and unpair() keep these in step but leave the loads alone,
 * because a path passing through a boar swaps one of his sows for another and just the path's end
 * gains load.
 */
#include "cubriciones/plan_flow.h"

#include <algorithm>

namespace cubriciones {

Flow::Flow(const PlanProblem& problem, const PairsInOrder& pairs, long long no_first, long long no_further)
    : problem_(problem),
      pairs_(pairs),
      sows_(index_of(problem.sows)),
      boars_(index_of(problem.boars)),
      first_unpaired_(sows_, 0),
      paired_((sows_ * boars_ + 63) / 64, 0),
      sows_of_(boars_),
      load_(boars_ + 2, 0),
      capacity_(problem.limits.begin(), problem.limits.end()),
      unplaced_(2, std::vector<int>(sows_, 0)) {
  // Pushed in this order so that the place numbers B and B+1 index their own capacities.
  capacity_.push_back(no_first);
  capacity_.push_back(no_further);
}

bool Flow::can_leave_out(Index sow, Index place) const {
  // A sow with 3 matings can leave 1 at the first place and 2 at the second; with 1 mating, none
  // at the second.
  const int most = place == no_first() ? 1 : problem_.matings[sow] - 1;
  return unplaced(sow, place) < most;
}

void Flow::pair(Index sow, Index boar) {
  if (is_place(boar)) {
    ++unplaced_[boar - boars_][sow];
    return;
  }
  paired_[index(sow, boar) / 64] |= std::uint64_t{1} << (index(sow, boar) % 64);
  sows_of_[boar].push_back(sow);
  Index& k = first_unpaired_[sow];
  while (k < boars_ && paired(sow, pairs_.boar(sow, k))) ++k;
}

void Flow::unpair(Index sow, Index boar) {
  if (is_place(boar)) {
    --unplaced_[boar - boars_][sow];
    return;
  }
  paired_[index(sow, boar) / 64] &= ~(std::uint64_t{1} << (index(sow, boar) % 64));
  Index& k = first_unpaired_[sow];
  // Freeing a boar before the cursor pulls it back: cursor 5 and position 2 give 2.
  k = std::min(k, pairs_.position(sow, boar));
  auto& list = sows_of_[boar];
  // The sow must be in his list, as erasing end() is undefined.
  list.erase(std::find(list.begin(), list.end(), sow));
}

std::vector<int> Flow::fill_places() {
  std::vector<int> left(problem_.matings.begin(), problem_.matings.end());
  for (Index place : {no_first(), no_further()}) {
    // The test comes before the decrement, so the unsigned index still reaches sow 0 and then
    // stops.
    for (Index i = sows_; i-- > 0 && has_room(place);) {
      while (has_room(place) && can_leave_out(i, place)) {
        pair(i, place);
        add_load(place);
        --left[i];
      }
    }
  }
  return left;
}

std::vector<std::vector<int>> Flow::boars_of_sows() const {
  std::vector<std::vector<int>> out(sows_);
  for (Index i = 0; i < sows_; ++i) {
    for (Index j = 0; j < boars_; ++j) {
      if (paired(i, j)) out[i].push_back(static_cast<int>(j));
    }
  }
  return out;
}

}  // namespace cubriciones
