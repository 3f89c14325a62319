/*
 * Collects the active rows in one pass, then all rows if that found none; an empty table gives an
 * empty list.
 */
#include "demografia/reference_population.h"

namespace demografia {

std::vector<int> reference_population(const kinship::AnimalTable& table) {
  std::vector<int> rows;
  for (int row = 1; row <= table.animal_count(); ++row) {
    if (table[row].active()) rows.push_back(row);
  }
  if (rows.empty()) {
    for (int row = 1; row <= table.animal_count(); ++row) rows.push_back(row);
  }
  return rows;
}

}  // namespace demografia
