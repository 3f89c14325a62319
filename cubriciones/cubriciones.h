// cubriciones: the season's mating plan: each sow her boar (or boars, with
// cubriciones.txt), every boar within his number, every sow her first mating
// before any sow a second, the least possible largest litter inbreeding and
// then the least sum of it. Reads genea.dat and, when
// the folder holds it, cubriciones.txt; writes cubriciones.res and
// cubriciones.csv, replaced together at the end. The whole run, callable as a
// function (the process's main and the in-process tests use it).
#pragma once

#include "common/console.h"

namespace cubriciones {

void run(herd::Console& console);

}  // namespace cubriciones
