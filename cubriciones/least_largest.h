// Stage 1 of the plan search: the least possible largest fxy of a plan that
// fills both places of the matings not planned (plan_search.h).
//
// The bar is the largest fxy used so far; a mating is placed along pairs at
// or below it (a breadth-first search) when it can be, and otherwise the bar
// rises to the least fxy that opens a new boar to the sows reached, which is
// the least largest fxy of any path for this mating. When all are placed, no
// plan of the same size has a smaller largest fxy: a plan below the bar
// would, with the placements made when it last rose, contain a path below it
// for the mating then being placed.
#pragma once

#include "cubriciones/pairs_in_order.h"
#include "cubriciones/plan_problem.h"

namespace cubriciones {

// `no_first` and `no_further` are the capacities of the two places.
float least_largest_bar(const PlanProblem& problem, const PairsInOrder& pairs, long long no_first,
                        long long no_further);

}  // namespace cubriciones
