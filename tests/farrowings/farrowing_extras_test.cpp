/*
 * Checks the optional fields that follow column 83 of a partos.txt line: a date, a herd and a
 * parity. Some tests pass a whole line through the record decoder and hand its extras to the field
 * reader; others call the field or date reader directly. The last goes the other way, writing the
 * fields and reading them back. A date or parity that does not hold is expected as an empty value,
 * not as an error.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/record_reader.h"
#include "farrowings/farrowing_extras.h"
#include "farrowings/farrowing_record.h"
#include "tests/support/farrowing_fixture.h"

namespace farrowings {
namespace {

// A whole line of partos.txt: its 83 columns, then `extras` from column 84.
FarrowingRecord decoded(const std::string& extras) {
  // Four names of 15 columns, 5 for the weaned, 17 blanks and the state make 60 + 5 + 17 + 1 = 83,
  // so `extras` starts exactly at column 84.
  std::string line =
      field15("C1") + field15("T1") + field15("M1") + field15("R1") + "  950" + std::string(17, ' ') + "1" + extras;
  herd::RecordReader in(kFarrowingLayout, line, "partos.txt", 1);
  return decode_farrowing(in);
}

TEST(FarrowingExtrasTest, TheThreeFieldsAreReadByColumn) {
  FarrowingExtras extras = read_extras(decoded(" 29/02/2024 GANADERIA1  3").extras);
  ASSERT_TRUE(extras.date.has_value());
  EXPECT_EQ(extras.date->day, 29);
  EXPECT_EQ(extras.date->month, 2);
  EXPECT_EQ(extras.date->year, 2024);
  EXPECT_EQ(extras.herd, "GANADERIA1");
  EXPECT_EQ(extras.parity, 3);
}

TEST(FarrowingExtrasTest, ALineOfEightyThreeColumnsHasNone) {
  FarrowingExtras extras = read_extras(decoded("").extras);
  EXPECT_FALSE(extras.date.has_value());
  // A missing herd comes back as ten blanks, its full width, not as an empty string.
  EXPECT_EQ(extras.herd, std::string(10, ' '));
  EXPECT_FALSE(extras.parity.has_value());
}

TEST(FarrowingExtrasTest, OnlyADayOfTheCalendarIsADate) {
  // The leap-year rule is tried at both centuries: 2000 divides by 400 and has a 29 February, 1900
  // does not.
  struct Case {
    const char* text;
    bool is_date;
  } cases[] = {{"01/01/2020", true},  {"31/12/1999", true},  {"29/02/2000", true},  {"29/02/1900", false},
               {"29/02/2023", false}, {"31/04/2021", false}, {"00/01/2021", false}, {"01/13/2021", false},
               {"1/01/2021 ", false}, {"01-01-2021", false}, {"01/01/0000", false}, {"          ", false},
               {"01/01/20a1", false}};
  for (const Case& c : cases) EXPECT_EQ(read_date(c.text).has_value(), c.is_date) << c.text;
}

TEST(FarrowingExtrasTest, ParityIsOneToNinetyNineRightAligned) {
  struct Case {
    const char* field;
    int parity;  // 0: none
  } cases[] = {{" 1", 1}, {"12", 12}, {"99", 99}, {"01", 1}, {" 0", 0}, {"00", 0}, {"1 ", 0}, {"  ", 0}, {"-1", 0}};
  for (const Case& c : cases) {
    // The prefix is 23 characters: blank, date, blank, ten for the herd and one more blank. The
    // case's field thus fills the two parity columns.
    FarrowingExtras extras = read_extras(std::string(" 01/01/2020 HERD       ") + c.field);
    EXPECT_EQ(extras.parity.value_or(0), c.parity) << c.field;
  }
}

TEST(FarrowingExtrasTest, WrittenFieldsReadBack) {
  std::string line = extras_line(FarrowingDate{7, 3, 2021}, "G2", 11);
  EXPECT_EQ(line, " 07/03/2021 G2         11");
  FarrowingExtras extras = read_extras(line);
  EXPECT_EQ(extras.date->day, 7);
  EXPECT_EQ(extras.herd, "G2        ");
  EXPECT_EQ(extras.parity, 11);
}

}  // namespace
}  // namespace farrowings
