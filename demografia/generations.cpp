/*
 * Fills one entry per animal from the entries of its parents, which must already be complete and
 * so lie on lower rows.
 */
#include "demografia/generations.h"

#include <algorithm>

namespace demografia {

std::vector<Generations> count_generations(const kinship::AnimalTable& pedigree) {
  std::vector<Generations> generations(static_cast<std::size_t>(pedigree.animal_count()) + 1);
  for (int row = 1; row <= pedigree.animal_count(); ++row) {
    const kinship::Animal& animal = pedigree[row];
    Generations& x = generations[row];
    for (int parent : {animal.sire, animal.dam}) {
      if (parent == 0) continue;
      const Generations& p = generations[parent];
      x.maximum = std::max(x.maximum, 1 + p.maximum);
      // A sire with t = 1 and a founder dam give (1 + 1) / 2 + (1 + 0) / 2 = 1.5.
      x.equivalent += (1.0 + p.equivalent) / 2.0;
    }
    if (animal.sire != 0 && animal.dam != 0) {
      x.complete = 1 + std::min(generations[animal.sire].complete, generations[animal.dam].complete);
    }
  }
  return generations;
}

}  // namespace demografia
