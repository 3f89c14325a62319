// The optional fields of a partos.txt line after its 83 columns, which the
// older programs never read:
//
//   column 84 blank, 85-94 the farrowing date dd/mm/aaaa, 95 blank,
//   96-105 the herd (ganadería, 10 characters compared as written),
//   106 blank, 107-108 the parity number (I2, 1 = first litter).
//
// A line without them, or with one that does not read, simply lacks it: a
// date that is not a day of the calendar is no date, a parity outside 1-99
// no parity. Nothing here is a fatal error.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace farrowings {

struct FarrowingDate {
  std::int32_t day = 0;
  std::int32_t month = 0;
  std::int32_t year = 0;
};

struct FarrowingExtras {
  std::optional<FarrowingDate> date;
  std::string herd;                    // 10 characters, blanks when absent
  std::optional<std::int32_t> parity;  // 1-99
};

// `extras` is the line from column 84 on (FarrowingRecord::extras).
FarrowingExtras read_extras(std::string_view extras);

// dd/mm/aaaa, a day of the Gregorian calendar with a year from 1 to 9999.
std::optional<FarrowingDate> read_date(std::string_view text);

// The optional fields as the line spells them (columns 84-108), for a writer.
std::string extras_line(const FarrowingDate& date, std::string_view herd, std::int32_t parity);

}  // namespace farrowings
