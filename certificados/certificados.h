// certificados: the pedigree certificates the association hands out with
// every sale or registration of a breeding animal, one printed A4 page per
// animal. Reads genea.dat, geneaord.txt (the full birth dates) and, when
// present, certificados.txt (which animals; otherwise every active one);
// writes certificados.html (past 500 certificates, the index of the numbered
// parts certificados_parte_N.html), certificados.csv and certificados.res,
// replaced together at the normal end. With no animal to certify only
// certificados.res is written, and the run stops. The whole run, callable as
// a function (the process's main and the in-process tests use it).
#pragma once

#include "common/console.h"

namespace certificados {

void run(herd::Console& console);

}  // namespace certificados
