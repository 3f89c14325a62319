// The best plan for a PlanProblem, found exactly.
//
// The plan is a flow: each sow supplies her matings, each sow-boar pair
// carries at most one, each boar takes at most his limit. To the boars one
// more place is added, "no boar", that takes the matings that cannot be
// planned (the total asked minus most_matings()) from any sow at no cost; so
// every mating asked goes somewhere and the real ones are as many as the
// numbers allow.
//
// 1. Least largest fxy: the sows' matings are placed one by one along the
//    path whose largest fxy is least (a minimax shortest path); the bar T, the
//    largest fxy used so far, only rises when no path keeps below it. When all
//    are placed, no plan of the same size has a smaller largest fxy: a plan
//    below T would, with the placements made when T last rose, contain a path
//    below T for the mating then being placed.
// 2. Least sum: with only the pairs of fxy <= T, successive shortest paths
//    with node potentials (Dijkstra on reduced costs), one mating at a time.
//    The potentials returned prove the result: every arc the plan could still
//    use has a reduced cost >= 0, which is the optimality condition of a
//    minimum-cost flow (the plan's sum equals its dual bound).
//
// Costs are exact whole numbers (cost_scale.h). Ties go to the lower number:
// the sows are placed in code order, and of two equally good paths the one
// found first, scanning boars in code order, is taken; so the same input
// gives the same plan on every run and system.
#pragma once

#include <vector>

#include "cubriciones/plan_problem.h"
#include "cubriciones/wide_integer.h"

namespace cubriciones {

struct PlanSolution {
  long long matings = 0;   // matings planned
  float largest = 0.0f;    // the largest fxy of the plan; 0 with no mating
  int places = 0;          // the binary places of the costs (cost_scale.h)
  std::vector<std::vector<int>> boars_of_sow;  // per sow, in increasing order

  // The proof of the least sum: potentials of the last flow in units of
  // 2^-places, the sink at 0. boar_potential holds the boars and then the
  // "no boar" place; unplaced is, per sow, her matings left at "no boar".
  std::vector<WideInteger> sow_potential;
  std::vector<WideInteger> boar_potential;
  std::vector<int> unplaced;
};

PlanSolution best_plan(const PlanProblem& problem);
// The same plan, always with 192-bit costs (for the tests of the two widths).
PlanSolution best_plan_wide(const PlanProblem& problem);

}  // namespace cubriciones
