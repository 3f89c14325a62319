// The program's whole run, callable as a function (the process's main and the
// in-process tests use it).
#pragma once

#include "common/console.h"

namespace apareamientos {

void run(herd::Console& console);

}  // namespace apareamientos
