// A day written in Spanish words, as the pages carry it ("26 de diciembre de
// 2026"): the certificates' date of issue, the evaluation's date.
#pragma once

#include <ctime>
#include <string>

namespace herd {

// The date of that local time, in plain ASCII letters.
std::string spanish_date(const std::tm& time);

// Today's date, as the computer's clock and time zone give it (empty when
// the clock cannot be read).
std::string today_in_spanish();

}  // namespace herd
