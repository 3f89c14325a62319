// The codes of each animal's parents: the code of the last animal (highest
// position) whose tattoo is the parent field, or 0 when the parent is marked
// unknown or no animal has that tattoo.
#pragma once

#include <cstdint>
#include <vector>

#include "recodifica/animals.h"

namespace recodifica {

struct ParentCodes {
  std::int64_t sire = 0;
  std::int64_t dam = 0;
};

// One entry per animal, in pedigree order. Animal i (from 0) has code i + 1.
std::vector<ParentCodes> find_parent_codes(const Animals& animals);

}  // namespace recodifica
