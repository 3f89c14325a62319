/*
 * Solves F = 1 - (1 - d)^(t - 1) for d: F = 0.19 and t = 3 give 0.1.
 */
#include "demografia/inbreeding_increase.h"

#include <cmath>

namespace demografia {

std::optional<double> individual_increase(double inbreeding, double equivalent_generations) {
  if (!(equivalent_generations > 1.0)) return std::nullopt;
  return 1.0 - std::pow(1.0 - inbreeding, 1.0 / (equivalent_generations - 1.0));
}

}  // namespace demografia
