/*
 * Checks how fixed-column lines are turned into integers, reals and text. A RecordReader is built
 * from a layout, a line, a file name and a line number, and each call takes the next field, so the
 * calls must follow the layout's order and kinds. Bad data raises FatalError, while a call that
 * does not match the layout raises std::logic_error. The tables hold the limits of what is
 * accepted: blanks, signs, exponents and the ranges of the result types.
 */
#include "common/record_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "common/code_page_text.h"
#include "common/fatal_error.h"

namespace herd {
namespace {

struct IntegerCase {
  const char* field;
  std::int64_t value;
};

TEST(RecordReader, IntegerFieldsIgnoreBlanksAndLeadingSigns) {
  constexpr RecordFormat layout{"(I4)"};
  // Blanks are dropped, not read as zeros: "1 2 " is 12, not 1020. A field that is empty or all
  // blank is 0, and a line shorter than the field reads as if blanks followed.
  const IntegerCase cases[] = {
      {"  12", 12}, {"1 2 ", 12}, {"    ", 0},    {"-  5", -5},   {"+007", 7},  {"0000", 0}, {"-0  ", 0},
      {"", 0},      {"12", 12},   {"9999", 9999}, {"-999", -999}, {"0-05", -5}, {" 0 1", 1},
  };
  for (const auto& c : cases) {
    RecordReader in(layout, c.field, "f.txt", 1);
    EXPECT_EQ(in.int64(), c.value) << '"' << c.field << '"';
  }
}

// Any mix of "+", "-" and "0" may stand before the first significant digit;
// one "-" among them makes the number negative.
TEST(RecordReader, SignsAndZerosBeforeTheFirstSignificantDigit) {
  constexpr RecordFormat layout{"(I6)"};
  const IntegerCase cases[] = {
      {"+-5", -5},  {"--5", -5}, {"-+5", -5},     {"0+0-7", -7},  {"00+7", 7},
      {"+ 0 0", 0}, {"- - ", 0}, {"  10 0", 100}, {"5 0 0", 500}, {"-10 ", -10},
  };
  for (const auto& c : cases) {
    RecordReader in(layout, c.field, "f.txt", 1);
    EXPECT_EQ(in.int64(), c.value) << '"' << c.field << '"';
  }
  // Once a significant digit has been read, a sign is an error: "10-0" fails although "0-05" is
  // -5. Exponents, hexadecimal prefixes and commas have no place in an integer field either.
  for (const char* field : {"5-", "5 +", "10-0", "1 2+", "1e2", "0x1", "1,0"}) {
    RecordReader in(layout, field, "f.txt", 1);
    EXPECT_THROW(in.int64(), FatalError) << '"' << field << '"';
  }
}

TEST(RecordReader, InvalidIntegerFieldsAreFatalAndNameFileAndLine) {
  constexpr RecordFormat layout{"(I4)"};
  // A tab is not a blank here, so "\t12 " is refused.
  for (const char* field : {"12a4", "1-2 ", "1.0 ", "1+2 ", "\t12 ", "x"}) {
    RecordReader in(layout, field, "genea.txt", 37);
    try {
      in.int64();
      ADD_FAILURE() << "no error for \"" << field << '"';
    } catch (const FatalError& error) {
      std::string message = error.what();
      EXPECT_NE(message.find("genea.txt"), std::string::npos) << message;
      EXPECT_NE(message.find("37"), std::string::npos) << message;
    }
  }
}

TEST(RecordReader, IntegerRangeDependsOnTheVariable) {
  constexpr RecordFormat layout{"(I20)"};
  // The width allows twenty characters in every case; the call, int32 or int64, sets the range.
  // Each limit is tried together with the value one beyond it. Twenty nines exceed even an
  // unsigned 64-bit number, so a check made only on a wrapped result could miss the overflow.
  EXPECT_EQ(RecordReader(layout, "          2147483647", "f", 1).int32(), 2147483647);
  EXPECT_EQ(RecordReader(layout, "         -2147483648", "f", 1).int32(), std::numeric_limits<std::int32_t>::min());
  EXPECT_THROW(RecordReader(layout, "          2147483648", "f", 1).int32(), FatalError);
  EXPECT_THROW(RecordReader(layout, "         -2147483649", "f", 1).int32(), FatalError);
  EXPECT_EQ(RecordReader(layout, " 9223372036854775807", "f", 1).int64(), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(RecordReader(layout, "-9223372036854775808", "f", 1).int64(), std::numeric_limits<std::int64_t>::min());
  EXPECT_THROW(RecordReader(layout, " 9223372036854775808", "f", 1).int64(), FatalError);
  EXPECT_THROW(RecordReader(layout, "99999999999999999999", "f", 1).int64(), FatalError);
}

struct RealCase {
  const char* layout_text;
  const char* field;
  float value;
};

TEST(RecordReader, RealFields) {
  // Without a written point the last d digits are decimals: "  125" in F5.2 is 1.25 and "    5" is
  // 0.05. A written point overrides d. The exponent may start with E, D, Q or just its sign: "
  // 15+1" in F8.2 is 0.15 times 10, so 1.5.
  const RealCase cases[] = {
      {"(F5.2)", "  125", 1.25f},    {"(F5.2)", " 1.5 ", 1.5f},   {"(F5.2)", "     ", 0.0f},
      {"(F5.2)", "-2.25", -2.25f},   {"(F5.0)", "  125", 125.0f}, {"(F5.2)", "1 2 5", 1.25f},
      {"(F8.2)", "1.5E-2", 0.015f},  {"(F8.2)", "1.5d2", 150.0f}, {"(F8.2)", "1.5q+1", 15.0f},
      {"(F8.2)", "  1.5-2", 0.015f}, {"(F8.2)", "   15+1", 1.5f}, {"(F8.2)", "+.5", 0.5f},
      {"(F5.2)", "", 0.0f},          {"(F5.2)", "  9.5", 9.5f},   {"(F10.3)", "0.1", 0.1f},
      {"(F8.2)", "1e-60", 0.0f},     {"(F5.2)", "    5", 0.05f},
  };
  for (const auto& c : cases) {
    RecordFormat layout{c.layout_text};
    RecordReader in(layout, c.field, "partos.txt", 2);
    EXPECT_EQ(in.real(), c.value) << c.layout_text << " \"" << c.field << '"';
  }
}

TEST(RecordReader, InvalidRealFieldsAreFatal) {
  constexpr RecordFormat layout{"(F8.2)"};
  // Reals are stricter about signs than integers: "--1" fails here, while "--5" in an integer
  // field is -5.
  for (const char* field : {"1.2.3", "abc", "1,5", "1.5E2x", ".", "1.5 E-2a", "--1"}) {
    RecordReader in(layout, field, "partos.txt", 4);
    EXPECT_THROW(in.real(), FatalError) << field;
  }
}

// The exponent is one optional sign and at least one digit, blanks anywhere;
// a sign or a point alone is not a number (only an all-blank field is zero).
TEST(RecordReader, RealExponentsAndSignsNeedDigits) {
  // The implied decimals apply before the exponent: "125E1" in F10.2 is 1.25 times 10, so 12.5. In
  // "0-5" the minus starts an exponent, so the result is 0, not -5 as in an integer field.
  // Exponents such as -99999999999 do not fit in 32 bits and must still give zero instead of
  // wrapping round.
  const RealCase valid[] = {
      {"(F10.2)", "1.5E 0 2", 150.0f}, {"(F12.2)", " 1 . 5 E - 2", 0.015f}, {"(F10.2)", "1.5e+ 1", 15.0f},
      {"(F10.2)", "+.5D1", 5.0f},      {"(F10.2)", "5.-1", 0.5f},           {"(F10.2)", "0-5", 0.0f},
      {"(F10.2)", "125E1", 12.5f},     {"(F10.0)", "15Q-1", 1.5f},          {"(F10.2)", "-.5e0", -0.5f},
      {"(F10.2)", "1.E-100000", 0.0f}, {"(F12.2)", "0.E999999999", 0.0f},   {"(F16.2)", "1.E-99999999999", 0.0f},
  };
  for (const auto& c : valid) {
    RecordFormat layout{c.layout_text};
    RecordReader in(layout, c.field, "partos.txt", 2);
    EXPECT_EQ(in.real(), c.value) << c.layout_text << " \"" << c.field << '"';
  }
  constexpr RecordFormat layout{"(F8.2)"};
  // Each of these lacks a digit in the number or in the exponent, or has a second sign after the
  // exponent has begun.
  for (const char* field : {"1.5E", "1.5E+", "1.5-", "1.5d -", "1.5E--2", "1.5E-+2", "1.5E0-2", "1.5-2+", "-", "+",
                            "  -  ", "+.", "-.", "E2", "-E2"}) {
    RecordReader in(layout, field, "partos.txt", 4);
    EXPECT_THROW(in.real(), FatalError) << '"' << field << '"';
  }
}

// A real too large for single precision is not a field error: it reads as the
// nearest single-precision value, which is infinity from half an ulp beyond
// the largest number (2^128 - 2^103, a tie that goes to the even infinity).
// Below half the smallest positive number (2^-150) it reads as zero.
TEST(RecordReader, RealsBeyondSinglePrecisionReadAsInfinityOrZero) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  constexpr float kMax = std::numeric_limits<float>::max();
  constexpr float kTiny = std::numeric_limits<float>::denorm_min();
  // The two 39-digit values lie one below the tie and on it. Read as a double first, the lower one
  // would round to the tie itself and then to infinity, so the text must be rounded to single
  // precision in one step. The pair near 7.0E-46 encloses 2^-150 in the same way.
  const RealCase cases[] = {
      {"(F8.2)", "1e99", kInf},
      {"(F8.2)", "-1.E39", -kInf},
      {"(F5.2)", "9E99", kInf},
      {"(F12.2)", "1.E100000000", kInf},
      {"(F20.2)", "1.E99999999999999", kInf},
      {"(F39.0)", "340282356779733661637539395458142568447", kMax},
      {"(F39.0)", "340282356779733661637539395458142568448", kInf},
      {"(F15.2)", "3.40282356E38", kMax},
      {"(F15.2)", "3.40282357E38", kInf},
      {"(F25.2)", "7.0064923216240853E-46", 0.0f},
      {"(F25.2)", "7.0064923216240854E-46", kTiny},
      {"(F25.2)", "-1.E-60", -0.0f},
  };
  for (const auto& c : cases) {
    RecordFormat layout{c.layout_text};
    RecordReader in(layout, c.field, "partos.txt", 2);
    float value = in.real();
    EXPECT_EQ(value, c.value) << c.layout_text << " \"" << c.field << '"';
    // -0.0f equals 0.0f in a comparison, so the sign kept by "-1.E-60" needs a check of its own.
    EXPECT_EQ(std::signbit(value), std::signbit(c.value)) << c.field;
  }
}

TEST(RecordReader, TextFieldsAndShortLines) {
  constexpr RecordFormat layout{"(A3,1X,A6,I2,A11)"};
  // The line ends with the A6 column, so the last two fields lie beyond it and read as blanks. The
  // 1X column is passed over without a call.
  RecordReader in(layout, "abc xyzuvw", "f", 1);
  EXPECT_EQ(in.text(3), "abc");
  EXPECT_EQ(in.text(2), "vw");  // w >= L: rightmost L characters
  EXPECT_EQ(in.int32(), 0);     // beyond the end of the line
  EXPECT_EQ(in.text(11), std::string(11, ' '));
  constexpr RecordFormat bytes{"(A4,I2)"};
  // In the one-byte code page "ñaó " fills the four columns of A4 exactly; in UTF-8 its two
  // accented letters would take two bytes each and shift the 7 out of its place.
  RecordReader accented(bytes, "ñaó 7"_cp, "f", 1);  // columns count bytes, kept as they are
  EXPECT_EQ(accented.text(4), "ñaó "_cp);
  EXPECT_EQ(accented.int32(), 7);
  constexpr RecordFormat two{"(A2)"};
  RecordReader narrow(two, "xy", "f", 1);
  EXPECT_EQ(narrow.text(5), "xy   ");  // w < L: padded on the right
}

// Both mistakes lie in the calling code, not in the data: reading a text field as an integer, and
// reading past the last field of the layout. The second differs from a line that is too short,
// whose missing columns simply read as blanks.
TEST(RecordReader, AskingForTheWrongKindIsAProgrammingError) {
  constexpr RecordFormat layout{"(A3,I2)"};
  RecordReader in(layout, "abc12", "f", 1);
  EXPECT_THROW(in.int32(), std::logic_error);
  RecordReader again(layout, "abc12", "f", 1);
  again.text(3);
  again.int32();
  EXPECT_THROW(again.int32(), std::logic_error);
}

}  // namespace
}  // namespace herd
