// recodifica: the sorted pedigree checked and coded. Reads geneaord.txt
// (ordena's output), checks it (animals born before a parent, a parent used
// as both sire and dam, repeated tattoos) and writes the validation report
// infogen.res and the coded pedigree genea.dat, each animal numbered by its
// row and its parents by their numbers; both replaced together at the normal
// end, or left empty when the list is not in birth order. The whole run,
// callable as a function (the process's main and the in-process tests use it).
#pragma once

#include "common/console.h"

namespace recodifica {

void run(herd::Console& console);

}  // namespace recodifica
