/*
 * Compares day_number with fixed day counts, first for ordinary dates and then for arguments that
 * name no date, where an out-of-range day or month simply runs on into the next month or year.
 */
#include "common/day_number.h"

#include <gtest/gtest.h>

namespace herd {
namespace {

// Written day first, whereas day_number takes the month first; the loops swap the two.
struct DayCase {
  int day, month, year;
  std::int32_t expected;
};

TEST(DayNumber, KnownDates) {
  // 4/10/1582 and 15/10/1582 get consecutive numbers. 28/2/1901 and 1/3/1901 share 2415445, and
  // 45/12/1998 equals 14/1/1999.
  const DayCase cases[] = {
      {1, 1, 2000, 2451545},  {29, 2, 2000, 2451604}, {1, 3, 2000, 2451605},   {15, 10, 1582, 2299161},
      {4, 10, 1582, 2299160}, {1, 1, 1998, 2450815},  {15, 6, 1995, 2449884},  {31, 12, 2010, 2455562},
      {28, 2, 1900, 2415079}, {1, 3, 1900, 2415081},  {28, 2, 1901, 2415445},  {1, 3, 1901, 2415445},
      {1, 3, 2100, 2488130},  {14, 1, 1999, 2451193}, {45, 12, 1998, 2451193},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(day_number(c.month, c.day, c.year), c.expected) << c.day << '/' << c.month << '/' << c.year;
  }
}

// Arguments go into the formula unchecked: negative years (truncation toward
// zero), months 0 and 13, days 0 and 40. Expected numbers worked out with
// exact rational arithmetic from the single-precision constants.
TEST(DayNumber, UncheckedArguments) {
  // Some rows pair up: 40/6/1998 and 10/7/1998 both give 2451005, and month 13 of 1998 matches
  // January 1999 at 2451194.
  const DayCase cases[] = {
      {1, 1, 1, 1721424},      {31, 12, -1, 1721423},   {1, 1, -1, 1721059},     {1, 3, -1, 1721118},
      {1, 1, -4712, 366},      {1, 1, -4713, 1},        {1, 3, -100, 1684959},   {29, 2, -5, 1719657},
      {15, 0, 1998, 2450798},  {15, 13, 1998, 2451194}, {15, 1, 1999, 2451194},  {0, 13, 1998, 2451179},
      {40, 6, 1998, 2451005},  {10, 7, 1998, 2451005},  {0, 0, 1998, 2450783},   {31, 12, 1997, 2450814},
      {-9, -9, -999, 1356224}, {99, 99, 9999, 5376215}, {14, 10, 1582, 2299170}, {0, 0, 1583, 2299207},
      {29, 2, 1700, 2342032},  {1, 3, 1700, 2342033},   {1, 1, 2400, 2597642},   {1, 3, 2400, 2597702},
      {0, 1, 2000, 2451544},   {1, 0, 2000, 2451514},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(day_number(c.month, c.day, c.year), c.expected) << c.day << '/' << c.month << '/' << c.year;
  }
}

// No exception is expected here: zero in all three arguments still yields a number.
TEST(DayNumber, YearZeroGoesIntoTheFormula) { EXPECT_EQ(day_number(0, 0, 0), 1721027); }

TEST(DayNumber, FebruaryOfAMonth14Year) { EXPECT_EQ(day_number(14, 10, 1998), day_number(2, 10, 1999)); }

}  // namespace
}  // namespace herd
