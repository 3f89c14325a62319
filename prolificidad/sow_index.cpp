/*
 * Computes each sow's mean, the mean of the active herd, and each sow's index as her deviation
 * from that mean, weighted by a regression. Means must be filled before the indexes, which read
 * them.
 */
#include "prolificidad/sow_index.h"

#include <cmath>

#include "prolificidad/index_constants.h"

namespace prolificidad {

// One farrowing gives 0.1, five give 0.5 / 1.6 = 0.3125, so more litters let a sow's own mean
// count for more.
double sow_regression(std::int32_t partos) {
  double n = partos;
  return (kHeritability * n) / (1.0 + kRepeatability * (n - 1.0));
}

void compute_sow_means(std::vector<Sow>& sows) {
  for (Sow& sow : sows) sow.media = static_cast<float>(static_cast<double>(sow.suma) / sow.partos);
}

SowPopulation sow_population(const std::vector<Sow>& sows) {
  SowPopulation population;
  double weaned = 0;
  for (const Sow& sow : sows) {
    if (!sow.is_active()) continue;
    // Sums totals, not means, so each farrowing weighs the same: 20 piglets in two litters and 13
    // in one give 33 / 3 = 11, not 11.5.
    weaned += sow.suma;
    population.partos += sow.partos;
    population.cerdas += 1;
  }
  population.media = weaned / population.partos;
  return population;
}

void compute_sow_indexes(std::vector<Sow>& sows, double population_mean) {
  for (Sow& sow : sows) {
    double b = sow_regression(sow.partos);
    sow.indice = static_cast<float>(b * (static_cast<double>(sow.media) - population_mean));
    sow.prec = static_cast<float>(std::sqrt(b));
  }
}

}  // namespace prolificidad
