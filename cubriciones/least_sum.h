// Stage 2 of the plan search: with only the pairs of fxy at or below the bar
// of stage 1, successive shortest paths with node potentials (Dijkstra on
// reduced costs), one mating at a time, the sows in code order. Reduced costs
// c(u,v) + p(u) - p(v) stay >= 0 on every residual arc, with the sink, and so
// every boar with room, at potential 0. The potentials returned prove the
// result: every arc the plan could still use has a reduced cost >= 0, which
// is the optimality condition of a minimum-cost flow.
//
// Ties go to the lower number: of two equally good paths the one found
// first, scanning boars in the order of the sow's list, is taken.
#pragma once

#include <vector>

#include "cubriciones/pairs_in_order.h"
#include "cubriciones/plan_flow.h"
#include "cubriciones/plan_problem.h"

namespace cubriciones {

// The least sum, in the flow given (filled by it), with costs of type Cost
// in units of 2^-places (cost_scale.h); returns the potentials, node by node.
template <class Cost>
std::vector<Cost> place_at_least_sum(Flow& flow, const PairsInOrder& pairs, float bar, int places);

}  // namespace cubriciones
