// Calendar date to day number (the Julian day number, 1 January 2000 is
// 2451545), with the Julian-to-Gregorian switch on 15 October 1582 and the
// program's own single-precision constants. No argument is checked; year 0
// goes into the formula like any other (ordena pauses for it before).
#pragma once

#include <cstdint>

namespace herd {

std::int32_t day_number(std::int32_t month, std::int32_t day, std::int32_t year);

}  // namespace herd
