/*
 * Recomputes Hc from the contributions given and folds every breach into one running maximum,
 * first group by group and then for the ceiling.
 */
#include "contribuciones/optimality.h"

#include <algorithm>
#include <cmath>

namespace contribuciones {

double largest_kkt_residual(const ContributionProblem& problem, const std::vector<double>& c, double weight,
                            std::optional<double> binding_ceiling) {
  const std::vector<double> hc = times_h(problem, c);
  double largest_merit = 0.0;
  for (double g : problem.merit) largest_merit = std::max(largest_merit, std::fabs(g));
  const double scale = 1.0 + weight * largest_merit;
  double residual = 0.0;
  for (int g = 0; g < kGroups; ++g) {
    double sum = 0.0;
    // The infinite starting values mean that a group with nobody able to grow, or nobody able to
    // shrink, shows no stationarity breach.
    double may_grow = -INFINITY;   // max of -gradient where c < upper
    double may_shrink = INFINITY;  // min of -gradient where c > 0
    for (int i = 0; i < problem.n; ++i) {
      const std::size_t k = static_cast<std::size_t>(i);
      if (problem.group[k] != g) continue;
      sum += c[k];
      residual = std::max({residual, -c[k], c[k] - problem.upper[k]});
      const double minus_gradient = -(hc[k] - weight * problem.merit[k]) / scale;
      // A candidate strictly between its bounds enters both extremes, so free candidates must
      // agree with one another.
      if (c[k] < problem.upper[k]) may_grow = std::max(may_grow, minus_gradient);
      if (c[k] > 0.0) may_shrink = std::min(may_shrink, minus_gradient);
    }
    residual = std::max(residual, std::fabs(sum - problem.total[g]));
    // The best multiplier lies midway: 0.3 against 0.1 leaves a breach of 0.1 on each side.
    if (may_grow > may_shrink) residual = std::max(residual, 0.5 * (may_grow - may_shrink));
  }
  if (binding_ceiling) {
    double twice_c = 0.0;
    for (int i = 0; i < problem.n; ++i) twice_c += c[static_cast<std::size_t>(i)] * hc[static_cast<std::size_t>(i)];
    residual = std::max(residual, std::fabs(0.5 * twice_c - *binding_ceiling));
  }
  return residual;
}

}  // namespace contribuciones
