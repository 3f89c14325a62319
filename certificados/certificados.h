// certificados: the pedigree certificates the association hands out with
// every sale or registration of a breeding animal, one printed A4 page per
// animal. Reads genea.dat, geneaord.txt (the full birth dates) and, when
// present, certificados.txt (which animals; otherwise every active one);
// writes certificados.html and certificados.csv, replaced together at the
// normal end. The whole run, callable as a function (the process's main and
// the in-process tests use it).
#pragma once

#include "common/console.h"

namespace certificados {

void run(herd::Console& console);

}  // namespace certificados
