// The reference population, the animals whose pedigree the demographic
// figures describe: the active animals, or every animal when none is active.
#pragma once

#include <vector>

#include "kinship/animal_table.h"

namespace demografia {

// Their rows, in increasing order.
std::vector<int> reference_population(const kinship::AnimalTable& table);

}  // namespace demografia
