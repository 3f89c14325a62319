// contribuciones: optimum contribution selection for the season: which boars
// and sows breed and how many litters each may have, at the least coancestry
// of the next generation (or, with merits, the greatest mean merit at an
// inbreeding rate). Reads genea.dat and, when the folder holds it,
// contribuciones.txt; asks the season's litters (and the rate); writes
// contribuciones.res, contribuciones.csv and the plan's cubriciones.txt (an
// earlier one kept as cubriciones_anterior.txt), replaced together at the
// end. The whole run, callable as a function (the process's main and the
// in-process tests use it).
#pragma once

#include "common/console.h"

namespace contribuciones {

void run(herd::Console& console);

}  // namespace contribuciones
