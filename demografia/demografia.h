// The demographic report of the herd-book: how complete the pedigree is, how
// fast inbreeding grows, the effective size and the founders that are left.
// Reads genea.dat, writes demografia.res. The whole run, callable as a
// function (the process's main and the in-process tests use it).
#pragma once

#include "console.h"

namespace demografia {

void run(herd::Console& console);

}  // namespace demografia
