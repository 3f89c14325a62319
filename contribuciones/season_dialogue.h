// The two questions of the run, at the keyboard:
//   the season's litters K, "Intro" taking the number of sows (at most what
//   the bounds allow, and at most a million);
//   with merits, the inbreeding rate per generation in %, "Intro" taking 1 %
//   (the usual floor of Ne = 50), with a decimal point or comma.
// A reply out of range is said and asked again; a reply that is not a number,
// or the end of the input, is a fatal keyboard error.
#pragma once

#include <optional>

#include "common/console.h"

namespace contribuciones {

long long ask_litters(herd::Console& console, long long suggested, long long most);
double ask_rate(herd::Console& console);

// A typed number: digits with at most one decimal point or comma; nothing
// for another reply. Whole numbers only when `whole`.
std::optional<double> typed_number(const std::string& reply, bool whole);

}  // namespace contribuciones
