// The sows' means, the population of active sows, and every sow's index for
// the number weaned with its precision.
#pragma once

#include <cstdint>
#include <vector>

#include "prolificidad/sow_table.h"

namespace prolificidad {

struct SowPopulation {
  std::int32_t cerdas = 0;  // active sows
  std::int32_t partos = 0;  // their farrowings
  double media = 0;         // M: weaned per farrowing of the active sows; 0/0 without any

  bool has_active_sows() const { return partos > 0; }
  // M as shown on the screen and in the report: 0 when there is no active sow.
  float shown_mean() const { return has_active_sows() ? static_cast<float>(media) : 0.0f; }
};

// Regression of a sow with n farrowings on her own mean.
double sow_regression(std::int32_t partos);

// Fills every sow's `media`, active or not.
void compute_sow_means(std::vector<Sow>& sows);

// The figures of the active sows.
SowPopulation sow_population(const std::vector<Sow>& sows);

// Fills every sow's `indice` and `prec` from the population mean M.
void compute_sow_indexes(std::vector<Sow>& sows, double population_mean);

}  // namespace prolificidad
