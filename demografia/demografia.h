// demografia: the demographic report of the herd-book: how complete the pedigree is, how
// fast inbreeding and coancestry grow, the effective sizes and the founders
// and ancestors that are left. Reads genea.dat, writes demografia.res and
// demografia.html, both replaced together at the normal end. The whole run,
// callable as a function (the process's main and the in-process tests use it).
#pragma once

#include "common/console.h"

namespace demografia {

void run(herd::Console& console);

}  // namespace demografia
