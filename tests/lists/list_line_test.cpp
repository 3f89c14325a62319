// The lines of the staff's lists as staff write them: the tattoo and the
// fields after it, wherever they stand, and every line that cannot be read
// as meant named with its reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/code_page_text.h"
#include "lists/list_line.h"
#include "lists/list_numbers.h"
#include "lists/mating_list.h"

namespace lists {
namespace {

// Keeps only each field's text, in order, so that a case can state its fields as plain strings.
std::vector<std::string> fields_of(const ListLine& in) {
  std::vector<std::string> out;
  for (const ListField& f : in.fields) out.push_back(f.text);
  return out;
}

// The tattoo is the first eleven columns, or fewer when a separator or tab comes sooner, and is
// then filled with blanks to eleven: "ES12345;5" gives seven characters and four blanks.
TEST(ListLine, TheTattooAndTheFieldsWhereverTheyStand) {
  using Fields = std::vector<std::string>;
  struct Case {
    const char* line;
    const char* tattoo;
    Fields fields;
  };
  // One comma or semicolon after the tattoo separates. In "ES000000006;;1" the first is used up
  // and the second opens the field ";1", which whole_number later refuses. In "2;1,5" the comma
  // belongs to the second field.
  const Case cases[] = {
      {"ES000000006    2", "ES000000006", {"2"}},   // columns 16-19, as the plan writes it
      {"ES000000006 2", "ES000000006", {"2"}},      // column 13
      {"BA102218649   -1", "BA102218649", {"-1"}},  // the minus in column 15
      {"ES000000006\t3", "ES000000006", {"3"}},     // a tab
      {"ES000000006,1", "ES000000006", {"1"}},      // a spreadsheet's comma export
      {"CC037306265;1", "CC037306265", {"1"}},      // its semicolon export
      {"ES000000006 ; 4 ", "ES000000006", {"4"}},   // a separator between blanks, blanks after
      {"ES12345;5", "ES12345    ", {"5"}},          // a short tattoo ends at the separator
      {"ES12345\t6\t", "ES12345    ", {"6"}},       // a tab after the number too
      {"ES12345,6", "ES12345    ", {"6"}},
      {"ES000000006;2;1,5", "ES000000006", {"2", "1,5"}},  // a decimal comma stays in its merit
      {"ES000000006  2  1.5", "ES000000006", {"2", "1.5"}},
      {"ES000000006\t2\t-0,25", "ES000000006", {"2", "-0,25"}},
      {"ES000000006;;1", "ES000000006", {";1"}},  // a second ";" is no separator
      {"ES000000006", "ES000000006", {}},
      {"ES 00000006 1", "ES 00000006", {"1"}},  // a blank inside the tattoo is the tattoo's
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ListLine in = read_list_line(c.line);
    EXPECT_FALSE(in.blank);
    EXPECT_FALSE(in.tattoo_too_long);
    EXPECT_EQ(in.tattoo, c.tattoo);
    EXPECT_EQ(fields_of(in), c.fields);
  }
}

// Cut at eleven columns, "ES00000000612" would pass for ES000000006 with the number 12, a
// different animal with a believable count. The flag prevents that; a blank in column 12 is no
// excess.
TEST(ListLine, ATattooThatGoesOnPastColumnElevenIsTooLong) {
  EXPECT_TRUE(read_list_line("ES0000000051  2").tattoo_too_long);
  EXPECT_TRUE(read_list_line("ES00000000612").tattoo_too_long);
  EXPECT_FALSE(read_list_line("ES000000005").tattoo_too_long);
  EXPECT_FALSE(read_list_line("ES000000005 ").tattoo_too_long);
}

// Tabs count as blanks here, so a line of nothing but the two is as blank as an empty one.
TEST(ListLine, BlankLinesAreNothing) {
  for (const char* line : {"", " ", "\t", "   \t  "}) {
    EXPECT_TRUE(read_list_line(line).blank) << '"' << line << '"';
  }
}

// A heading is known by having no digit anywhere, so one digit, even in the tattoo alone, makes
// the line an animal's.
TEST(ListLine, ALineOfHeadingsHoldsNoDigit) {
  EXPECT_FALSE(read_list_line("Tatuaje;Camadas;Mérito"_cp).holds_a_digit);
  EXPECT_TRUE(read_list_line("ES000000006 1").holds_a_digit);
}

// Every return makes one more piece, even an empty one: "a\r\rb" gives three. Text without any,
// the empty text included, gives exactly one, so the result is never empty.
TEST(ListLine, ACarriageReturnAloneEndsALine) {
  using Pieces = std::vector<std::string_view>;
  EXPECT_EQ(split_at_carriage_returns("a"), (Pieces{"a"}));
  EXPECT_EQ(split_at_carriage_returns("a\rb\rc"), (Pieces{"a", "b", "c"}));
  EXPECT_EQ(split_at_carriage_returns("a\r\rb"), (Pieces{"a", "", "b"}));
  EXPECT_EQ(split_at_carriage_returns(""), (Pieces{""}));
}

// The second argument of whole_number is the field's place, counted from 0. A refused number has
// the value 0, which is also a good number, so only an empty reason tells that the value may be
// used.
TEST(ListNumbers, AWholeNumberOrWhyNot) {
  struct Case {
    const char* line;
    int value;
    std::string reason;
  };
  // 2147483647 is the largest 32-bit int; one more is told as too large, not as invalid. The
  // reason quotes the rest of the line too, as in "99999999999 2", so staff see what they typed.
  const Case cases[] = {
      {"ES000000006    2", 2, ""},
      {"ES000000006        +7", 7, ""},
      {"ES000000006    -1", -1, ""},
      {"ES000000006    2147483647", 2147483647, ""},
      {"ES000000006", 0, "sin número"_cp},
      {"ES000000006,", 0, "sin número"_cp},
      {"ES000000006    x1", 0, "número no válido: \"x1\""_cp},
      {"ES000000006    1.5", 0, "número no válido: \"1.5\""_cp},
      {"ES000000006    -", 0, "número no válido: \"-\""_cp},
      {"ES000000006;;1", 0, "número no válido: \";1\""_cp},
      {"ES000000006    2147483648", 0, "número demasiado grande: \"2147483648\""_cp},
      {"ES000000006    99999999999 2", 0, "número demasiado grande: \"99999999999 2\""_cp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const WholeNumber number = whole_number(read_list_line(c.line), 0);
    EXPECT_EQ(number.reason, c.reason);
    EXPECT_EQ(number.value, c.value);
  }
}

// The merit is field 1, after the number. Unlike the number it may be missing: the value is then 0
// with no reason. Fifteen digits are taken and sixteen refused; a double holds every whole number
// of fifteen digits exactly.
TEST(ListNumbers, AMeritWithAPointOrAComma) {
  struct Case {
    const char* line;
    double value;
    std::string reason;
  };
  const Case cases[] = {
      {"ES000000006 1 2,5", 2.5, ""},
      {"ES000000006 1 2.5", 2.5, ""},
      {"ES000000006;1;-0,125", -0.125, ""},
      {"ES000000006 1 +3", 3.0, ""},
      {"ES000000006 1", 0.0, ""},
      {"ES000000006 1 123456789012345", 123456789012345.0, ""},
      {"ES000000006 1 1234567890123456", 0.0, "mérito no válido: \"1234567890123456\""_cp},
      {"ES000000006 1 1..5", 0.0, "mérito no válido: \"1..5\""_cp},
      {"ES000000006 1 1,5,0", 0.0, "mérito no válido: \"1,5,0\""_cp},
      {"ES000000006 1 alto", 0.0, "mérito no válido: \"alto\""_cp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const Merit m = merit(read_list_line(c.line), 1);
    EXPECT_EQ(m.reason, c.reason);
    // Compared exactly, which suits these values: 2.5 and -0.125 are sums of powers of two and
    // have no rounding in a double.
    EXPECT_EQ(m.value, c.value);
  }
  // The 2 is how many fields the line may have, here the number and the merit, so the third, "7",
  // is the extra one. The last argument is the name put into the reason.
  EXPECT_EQ(extra_fields(read_list_line("ES000000006 2 1.5 7"), 2, "mérito"_cp), "texto detrás del mérito: \"7\""_cp);
  EXPECT_EQ(extra_fields(read_list_line("ES000000006 2 1.5"), 2, "mérito"_cp), "");
}

// Goes from number to line and back, up to the largest int, so that the writer's columns and the
// reader's rules cannot drift apart.
TEST(MatingList, WhatThePlanWritesCubricionesReadsBack) {
  for (const std::int32_t litters : {0, 1, 12, 9999, 10000, 123456, 999999999, 2147483647}) {
    SCOPED_TRACE(litters);
    const std::string line = mating_list_line("ES000000006", litters);
    // A Fortran I4 field prints asterisks for a number of more than four digits; the line must
    // grow instead.
    EXPECT_EQ(line.find('*'), std::string::npos);
    const WholeNumber number = mating_list_number(read_list_line(line));
    EXPECT_EQ(number.reason, "");
    EXPECT_EQ(number.value, litters);
    // mating_list_line gives no line end, and the check wants CR LF after each line, so it is
    // added here.
    EXPECT_TRUE(written_by_the_plan(line + "\r\n"));
  }
  EXPECT_EQ(mating_list_line("ES000000006", 2), "ES000000006       2");  // (A11,4X,I4)
  EXPECT_EQ(mating_list_line("ES12345    ", 12), "ES12345          12");
  // Five digits start in column 16 as four would and run on to column 20, leaving the four blanks
  // after the tattoo untouched.
  EXPECT_EQ(mating_list_line("ES000000006", 10000), "ES000000006    10000");
}

// The test is of the exact form, not of the meaning: "ES000000003 2" reads as the same animal and
// number but has its digit in column 13 instead of 19. One line out of form is enough to refuse
// the whole text, while an empty text passes.
TEST(MatingList, AListMadeOrEditedByHandIsToldFromThePlans) {
  EXPECT_TRUE(written_by_the_plan(""));
  EXPECT_TRUE(written_by_the_plan("ES000000003       2\r\nES000000001       1\r\n"));
  EXPECT_FALSE(written_by_the_plan("ES000000003 2\r\n"));      // typed with one blank
  EXPECT_FALSE(written_by_the_plan("ES000000003       2\n"));  // Notepad's own line end missing
  EXPECT_FALSE(written_by_the_plan("ES000000003       2"));    // last line without its end
  EXPECT_FALSE(written_by_the_plan("Tatuaje;Camadas\r\n"));
  EXPECT_FALSE(written_by_the_plan("ES000000003       2\r\n\r\n"));  // a blank line
}

}  // namespace
}  // namespace lists
