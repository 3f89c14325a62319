// The two questions of the run, at the keyboard:
//   the season's litters K, "Intro" taking the number of sows (at most what
//   the bounds allow, and at most a million): a whole number, its thousands
//   marked with points if wished ("1.082"), and the word "camadas" after it
//   if wished ("280 camadas");
//   with merits, the inbreeding rate per generation in %, "Intro" taking 1 %
//   (the usual floor of Ne = 50): a number with a decimal point or comma, and
//   a percent sign after it if wished ("1 %", "1%", "0,5").
// Blanks and tabs around the reply are passed over. A reply that does not
// read, or is out of range, is said and asked again; the end of the input is
// a fatal keyboard error.
#pragma once

#include <optional>
#include <string>

#include "common/console.h"

namespace contribuciones {

long long ask_litters(herd::Console& console, long long suggested, long long most);
double ask_rate(herd::Console& console);

// What the questions read in a reply: the litters (nothing for a reply that
// is not a whole number as above) and the percentage (nothing for a reply
// that is not a number as above).
std::optional<long long> typed_litters(const std::string& reply);
std::optional<double> typed_percent(const std::string& reply);

}  // namespace contribuciones
