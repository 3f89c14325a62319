// The optimality (Karush-Kuhn-Tucker) conditions of a solution, checked
// apart from the method that found it, as the largest residual of:
//   the bounds and the two sums (how far c is outside them);
//   stationarity: for each group there must be a multiplier nu with
//     g_i + nu = 0 for a free candidate, >= 0 at 0, <= 0 at its bound,
//     where g = Hc - weight * merit; the residual is the least possible
//     largest breach, (max -g over those that may grow - min -g over those
//     that may shrink) / 2 when positive, divided by 1 + weight * max |merit|;
//   with a binding ceiling, |C(c) - ceiling|.
#pragma once

#include <optional>
#include <vector>

#include "contribuciones/contribution_problem.h"

namespace contribuciones {

double largest_kkt_residual(const ContributionProblem& problem, const std::vector<double>& c, double weight,
                            std::optional<double> binding_ceiling);

}  // namespace contribuciones
