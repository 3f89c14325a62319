// Calendar date to day number (the Julian day number, 1 January 2000 is
// 2451545), with the Julian-to-Gregorian switch on 15 October 1582 and the
// program's own single-precision constants. For year 0 the console pauses with
// "julday: there is no year zero" first. No argument is checked.
#pragma once

#include <cstdint>

namespace herd {

class Console;

std::int32_t day_number(std::int32_t month, std::int32_t day, std::int32_t year, Console& console);

}  // namespace herd
