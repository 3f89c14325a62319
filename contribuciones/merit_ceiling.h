// The greatest mean merit whose coancestry stays at or under a ceiling:
//
//   maximise merit'c  subject to  1/2 c'Hc <= ceiling, the bounds and sums.
//
// Its solutions are those of the weighted problem of active_set.h, c(w),
// for the weight w at which C(c(w)) meets the ceiling (the Lagrangian
// form, with multiplier 1/w on the ceiling). C(c(w)) grows with w, and on
// each stretch of weights where the held set stays the same c(w) is a line
// in w, so C is a quadratic: the weight is bracketed (by factors of 4, then by
// halving) until both ends hold the same set, and the quadratic is solved on
// that stretch. When even the least coancestry is above the ceiling there is
// no plan: the least coancestry is given. When the ceiling is never met, the
// plan of the greatest merit is under it and the ceiling does not bind.
#pragma once

#include <vector>

#include "contribuciones/contribution_problem.h"

namespace contribuciones {

struct CeilingOptimum {
  std::vector<double> c;
  double weight = 0.0;
  bool reachable = true;  // false: c is the least coancestry, above the ceiling
  bool binding = false;   // the ceiling holds with equality
  long long steps = 0;    // active-set steps, every solve
};

CeilingOptimum best_merit_under(const ContributionProblem& problem, double ceiling);

// The least coancestry (weight 0).
CeilingOptimum least_coancestry(const ContributionProblem& problem);

}  // namespace contribuciones
