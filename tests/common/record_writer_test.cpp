/*
 * Checks the text lines RecordWriter builds from a Fortran-style layout. The tests feed values in
 * field order and compare line(); clear() starts another row on the same writer.
 */
#include "common/record_writer.h"

#include <gtest/gtest.h>

namespace herd {
namespace {

TEST(RecordWriter, TextPedigreeLine) {
  constexpr RecordFormat layout{"(A11,4X,A11,4X,A11,4X,I2,1X,I2,1X,I4,2X,A1,10X,A1)"};
  RecordWriter out(layout);
  out.text("ES123456789").text("0          ").text("ES000000002").integer(5).integer(3).integer(1998);
  out.text("1").text("F");
  EXPECT_EQ(out.line(), "ES123456789    0              ES000000002     5  3 1998  1          F");
  // The three A11,4X groups take 45 columns, the numbers with their gaps 12, and the last two
  // letters 12 with the 10X between them.
  EXPECT_EQ(out.line().size(), 69u);
}

TEST(RecordWriter, StopsAtTheFirstFieldWithoutValue) {
  constexpr RecordFormat layout{"(I6,1X,I6,3X,A2)"};
  RecordWriter out(layout);
  out.integer(3);
  // The 1X gap appears only once the next value arrives, so the line ends at column 6.
  EXPECT_EQ(out.line(), "     3");
  out.integer(-12);
  EXPECT_EQ(out.line(), "     3    -12");
  out.clear();
  out.integer(7);
  EXPECT_EQ(out.line(), "     7");
}

TEST(RecordWriter, FieldsOfEachKind) {
  constexpr RecordFormat layout{"(3X,A11,F8.4,1X,I4,A1)"};
  RecordWriter out(layout);
  out.text("T1").real(0.125f).integer(12345).text("M");
  // Text is right-justified: 3X plus 9 blanks precede T1. 12345 does not fit I4, which is filled
  // with asterisks.
  EXPECT_EQ(out.line(), "            T1  0.1250 ****M");
  constexpr RecordFormat twelve{"(F12.6)"};
  RecordWriter wide(twelve);
  wide.real_double(1.0 / 3.0);
  EXPECT_EQ(wide.line(), "    0.333333");
}

// A writer reused row after row writes over its last row: every row must be
// what a fresh writer gives, whatever the row before held.
TEST(RecordWriter, AReusedWriterGivesTheLinesOfAFreshOne) {
  constexpr RecordFormat layout{"(20X,A11,A3,F12.6,2X,I4)"};
  struct Row {
    // How many leading fields get a value; the members after them go unused.
    int values;
    const char* tattoo;
    const char* grade;
    float fxy;
    int count;
  } rows[] = {
      {4, "ES000000001", "+++", 0.0f, 1998},
      {1, "ES2", "", 0, 0},
      {4, "ES000000003", "-", -0.25f, 12345},
      {3, "", "--", 1e9f, 0},
      {2, "ES000000005", "++++", 0, 0},
      {4, "ES000000006", "+", 0.03125f, -7},
      {0, "", "", 0, 0},
      {4, "ABCDEFGHIJKLMN", "", 0.5f, 0},
  };
  // Declared outside the loop so that leftovers of a long row could show in a shorter one, such as
  // the empty row after four values.
  RecordWriter reused(layout);
  for (const Row& row : rows) {
    RecordWriter fresh(layout);
    reused.clear();
    for (RecordWriter* out : {&fresh, &reused}) {
      if (row.values > 0) out->text(row.tattoo);
      if (row.values > 1) out->text(row.grade);
      if (row.values > 2) out->real(row.fxy);
      if (row.values > 3) out->integer(row.count);
    }
    EXPECT_EQ(reused.line(), fresh.line()) << row.values << " values, " << row.tattoo;
  }
}

TEST(RecordWriter, WrongKindOrTooManyValuesAreProgrammingErrors) {
  constexpr RecordFormat layout{"(I2)"};
  RecordWriter out(layout);
  EXPECT_THROW(out.text("a"), std::logic_error);
  RecordWriter full(layout);
  full.integer(1);
  // The only field is already filled by the first value.
  EXPECT_THROW(full.integer(2), std::logic_error);
}

}  // namespace
}  // namespace herd
