// ordena: the breeder's pedigree list sorted by birth date. Reads genea.txt
// (one animal a line: tattoo, sire, dam, birth date, status, sex; up to
// 999,999 animals), names the parents that are no animal of it, sorts them
// by the day of their birth (animals born the same day keep the file's
// order), shows where a birth year still goes backwards, and
// writes them in the same layout to geneaord.txt, replaced at the normal end.
// The whole run, callable as a function (the process's main and the
// in-process tests use it).
#pragma once

#include "common/console.h"

namespace ordena {

void run(herd::Console& console);

}  // namespace ordena
