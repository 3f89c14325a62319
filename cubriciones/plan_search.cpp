#include "cubriciones/plan_search.h"

#include <algorithm>
#include <cstdint>

#include "cubriciones/cost_scale.h"
#include "cubriciones/least_largest.h"
#include "cubriciones/least_sum.h"
#include "cubriciones/pairs_in_order.h"
#include "cubriciones/plan_flow.h"

namespace cubriciones {

namespace {

// The capacities of the two places: every sow not mated in the best plan
// leaves her first mating at "no first mating", and the rest of what cannot
// be planned goes to "no further mating". Any plan that fills both has as
// many sows mated and as many matings as the best plan, and no other.
struct Places {
  long long no_first = 0;
  long long no_further = 0;
};

long long matings_asked(const PlanProblem& problem) {
  long long total = 0;
  for (int m : problem.matings) total += m;
  return total;
}

int places_of(const PlanProblem& problem, float bar) {
  int places = 0;
  for (float f : problem.fxy) {
    if (f <= bar) places = std::max(places, binary_places(f));
  }
  return places;
}

template <class Cost>
PlanSolution least_sum_plan(const PlanProblem& problem, const PairsInOrder& pairs, long long most,
                            const Places& left_out, float bar, int places) {
  Flow flow(problem, pairs, left_out.no_first, left_out.no_further);
  const std::vector<Cost> p = place_at_least_sum<Cost>(flow, pairs, bar, places);

  PlanSolution solution;
  solution.places = places;
  solution.matings = most;
  solution.boars_of_sow = flow.boars_of_sows();
  solution.sows_mated = problem.sows - left_out.no_first;
  solution.no_first = flow.unplaced_at(flow.no_first());
  solution.no_further = flow.unplaced_at(flow.no_further());
  for (Index i = 0; i < flow.sows(); ++i) {
    for (int j : solution.boars_of_sow[i]) solution.largest = std::max(solution.largest, problem.value(i, index_of(j)));
  }
  for (Index i = 0; i < flow.sows(); ++i) solution.sow_potential.push_back(to_wide(p[i]));
  for (Index j = 0; j < flow.boars() + 2; ++j) solution.boar_potential.push_back(to_wide(p[flow.node_of_boar(j)]));
  return solution;
}

PlanSolution solve(const PlanProblem& problem, bool always_wide) {
  const long long most = most_matings(problem);
  const long long mated = most_sows_mated(problem);
  const Places left_out{problem.sows - mated, matings_asked(problem) - problem.sows - (most - mated)};
  const PairsInOrder pairs(problem);
  const float bar = least_largest_bar(problem, pairs, left_out.no_first, left_out.no_further);
  const int places = places_of(problem, bar);
  if (always_wide || places > kInt128Places) {
    return least_sum_plan<WideInteger>(problem, pairs, most, left_out, bar, places);
  }
  if (places > kInt64Places) return least_sum_plan<Int128>(problem, pairs, most, left_out, bar, places);
  return least_sum_plan<std::int64_t>(problem, pairs, most, left_out, bar, places);
}

}  // namespace

PlanSolution best_plan(const PlanProblem& problem) { return solve(problem, false); }

PlanSolution best_plan_wide(const PlanProblem& problem) { return solve(problem, true); }

}  // namespace cubriciones
