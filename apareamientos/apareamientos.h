// apareamientos: the relationships of the herd, at the keyboard. Reads
// genea.dat, builds the relationship matrix of every animal, then offers a
// menu: inbreeding of every animal or of the active ones, means by birth
// year, relationships between two animals or with the active ones, the grade
// of a mating, recommended matings and pedigree charts. Each answer is shown
// and written to genea.res, which is written in place and held by one session
// at a time. The whole run, callable as a function (the process's main and
// the in-process tests use it).
#pragma once

#include "common/console.h"

namespace apareamientos {

void run(herd::Console& console);

}  // namespace apareamientos
