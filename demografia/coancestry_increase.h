// The effective size from the increase in coancestry, Nec (Cervantes,
// Goyache, Molina, Valera and Gutiérrez 2011): unlike the realized Ne it uses
// every pair of the reference population R, not only its inbred animals.
//
// For every pair j < k of distinct animals of R, with coancestry
// C = a(j,k) / 2 and g = (t_j + t_k) / 2 their mean equivalent generations,
// the individual increase in coancestry is dC = 1 - (1 - C)^(1 / g), over the
// pairs with g > 0; Nec = 1 / (2 x mean dC), defined when the mean is above 0.
// One relationship column per animal of R (kinship/relationship_column.h),
// the columns and the pairs' terms shared among threads, the terms added in
// pair order: the same figures with any number of threads.
#pragma once

#include <optional>
#include <vector>

#include "demografia/generations.h"
#include "kinship/animal_table.h"
#include "kinship/inbreeding.h"

namespace demografia {

struct CoancestryIncrease {
  std::optional<double> mean_increase;   // mean dC; none without a pair with g > 0
  std::optional<double> effective_size;  // Nec
};

// `reference` in increasing row order.
CoancestryIncrease coancestry_increase(const kinship::AnimalTable& pedigree, const std::vector<int>& reference,
                                       const kinship::Inbreeding& inbreeding,
                                       const std::vector<Generations>& generations);

}  // namespace demografia
