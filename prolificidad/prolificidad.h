// prolificidad: the sow and boar indexes for piglets weaned per farrowing.
// Reads partos.txt (one farrowing a line: the sow's ear tag and tattoo, her
// sire, the piglets weaned, her status; the whole list), gives each sow an
// index from her own litters and each sire one from his daughters' litters,
// and writes both rankings, with the herd's means, to infopar.res, replaced
// at the normal end. The whole run, callable as a function (the process's
// main and the in-process tests use it).
#pragma once

#include "common/console.h"

namespace prolificidad {

void run(herd::Console& console);

}  // namespace prolificidad
