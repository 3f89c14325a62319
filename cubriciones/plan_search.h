// The best plan for a PlanProblem, found exactly.
//
// The plan is a flow: each sow supplies her matings, each sow-boar pair
// carries at most one, each boar takes at most his limit. To the boars two
// more places are added that take, at no cost, the matings that cannot be
// planned: "no first mating", at most one of each sow, as many as the sows
// the best plan leaves unmated (sows minus most_sows_mated()); and "no
// further mating", at most a sow's matings less one, the rest of what cannot
// be planned. So every mating asked goes somewhere, and a flow that fills
// both places has exactly as many sows mated and as many matings as the
// numbers allow: no sow has a second mating while another that could be
// mated has none. The places are filled first (from the last sow back), so
// that only the matings that are planned need a search.
//
// The flow is plan_flow.h, the tree of each search path_tree.h, the sows'
// lists in order pairs_in_order.h, and the two stages:
//
// 1. Least largest fxy (least_largest.h): the sows' matings are placed one by one along the
//    path whose largest fxy is least (a minimax shortest path); the bar T, the
//    largest fxy used so far, only rises when no path keeps below it. When all
//    are placed, no plan of the same size has a smaller largest fxy: a plan
//    below T would, with the placements made when T last rose, contain a path
//    below T for the mating then being placed.
// 2. Least sum (least_sum.h): with only the pairs of fxy <= T, successive shortest paths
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
  long long matings = 0;                       // matings planned
  long long sows_mated = 0;                    // sows with at least one
  float largest = 0.0f;                        // the largest fxy of the plan; 0 with no mating
  int places = 0;                              // the binary places of the costs (cost_scale.h)
  std::vector<std::vector<int>> boars_of_sow;  // per sow, in increasing order

  // The proof of the least sum: potentials of the last flow in units of
  // 2^-places, the sink at 0. boar_potential holds the boars and then the
  // places "no first mating" and "no further mating"; no_first and
  // no_further are, per sow, her matings left at each.
  std::vector<WideInteger> sow_potential;
  std::vector<WideInteger> boar_potential;
  std::vector<int> no_first;
  std::vector<int> no_further;
};

PlanSolution best_plan(const PlanProblem& problem);
// The same plan, always with 192-bit costs (for the tests of the two widths).
PlanSolution best_plan_wide(const PlanProblem& problem);

}  // namespace cubriciones
