// The flow being built by the plan search. Nodes: the sows 0..S-1, then the
// boars S..S+B-1, then the two places of the matings not planned: "no first
// mating" at S+B (at most one of each sow) and "no further mating" at S+B+1
// (at most her matings less one). A boar number b >= B names a place. Boars
// with room left all stand at the sink's potential, so a search ends at the
// first of them it settles.
#pragma once

#include <cstdint>
#include <vector>

#include "cubriciones/pairs_in_order.h"
#include "cubriciones/plan_index.h"
#include "cubriciones/plan_problem.h"

namespace cubriciones {

class Flow {
 public:
  // `no_first` and `no_further` are the capacities of the two places.
  Flow(const PlanProblem& problem, const PairsInOrder& pairs, long long no_first, long long no_further);

  Index sows() const { return sows_; }
  Index boars() const { return boars_; }
  // The places of the matings not planned, numbered after the boars.
  Index no_first() const { return boars_; }
  Index no_further() const { return boars_ + 1; }
  bool is_place(Index boar) const { return boar >= boars_; }
  Index node_count() const { return sows_ + boars_ + 2; }
  Index node_of_boar(Index boar) const { return sows_ + boar; }
  Index boar_of_node(Index node) const { return node - sows_; }
  bool is_sow(Index node) const { return node < sows_; }
  const PlanProblem& problem() const { return problem_; }

  bool paired(Index sow, Index boar) const {
    const Index k = index(sow, boar);
    return (paired_[k / 64] >> (k % 64) & 1u) != 0;
  }
  // A place in the sow's list before which every boar is hers: her scans may
  // start there, so that a sow with many matings is not read from the start
  // at every search. Kept as she is paired and unpaired.
  Index first_unpaired(Index sow) const { return first_unpaired_[sow]; }
  bool has_room(Index boar) const { return load_[boar] < capacity_[boar]; }
  // Whether the sow can still send a mating to the place.
  bool can_leave_out(Index sow, Index place) const;
  // The sow's matings at the place.
  int unplaced(Index sow, Index place) const { return unplaced_[place - boars_][sow]; }
  const std::vector<Index>& sows_of(Index boar) const { return sows_of_[boar]; }

  void pair(Index sow, Index boar);
  void unpair(Index sow, Index boar);
  void add_load(Index boar) { ++load_[boar]; }

  // Fills both places before any search, from the last sow back (so that,
  // between equal plans, the lower codes keep their matings), and returns how
  // many matings each sow has left to place. A flow on costless pairs alone
  // is the cheapest of its size and keeps below any bar, so the searches
  // start from it as from nothing; they move matings out of the places
  // whenever that is better.
  std::vector<int> fill_places();

  std::vector<std::vector<int>> boars_of_sows() const;
  const std::vector<int>& unplaced_at(Index place) const { return unplaced_[place - boars_]; }

 private:
  Index index(Index sow, Index boar) const { return sow * boars_ + boar; }

  const PlanProblem& problem_;
  const PairsInOrder& pairs_;
  Index sows_;
  Index boars_;
  std::vector<Index> first_unpaired_;
  std::vector<std::uint64_t> paired_;  // a bit per pair: small enough to stay in the caches
  std::vector<std::vector<Index>> sows_of_;
  std::vector<long long> load_;
  std::vector<long long> capacity_;
  std::vector<std::vector<int>> unplaced_;  // per place, per sow
};

// Places every mating each sow has left after fill_places(), the sows in code
// order, each along the path the stage finds.
template <class Stage>
void place_every_mating(Flow& flow, Stage& stage) {
  const std::vector<int> left = flow.fill_places();
  for (Index sow = 0; sow < flow.sows(); ++sow) {
    for (int m = 0; m < left[sow]; ++m) {
      if (!stage.place(flow, sow)) return;  // cannot happen: the places are sized for the best plan
    }
  }
}

}  // namespace cubriciones
