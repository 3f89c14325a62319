/*
 * Pins down, character by character, how numbers are spelled in fixed-width and free-form output.
 * Three small wrappers turn the appending functions into ones that return a fresh string, so a
 * table row can be compared directly. Worked tables cover rounding, signs, fields too narrow and
 * non-finite values. A randomized test then compares the float route with exact_decimal and
 * round_decimal, which serve as its reference, and the last test checks exact_decimal itself at
 * the extremes of double and float.
 */
#include "common/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

#include "tests/support/exact_decimal.h"

namespace herd {
namespace {

using testing::DecimalDigits;
using testing::exact_decimal;
using testing::round_decimal;

// Takes a float, so a double passed here is narrowed before it is spelled; the tests for doubles
// call append_real_field directly.
std::string real_field(float value, int width, int decimals) {
  std::string out;
  append_real_field(out, value, width, decimals);
  return out;
}

std::string integer_field(std::int64_t value, int width) {
  std::string out;
  append_integer_field(out, value, width);
  return out;
}

std::string free_real(float value) {
  std::string out;
  append_free_real(out, value);
  return out;
}

TEST(IntegerField, RightAlignedOrAsterisks) {
  // Five digits do not fit in four columns, so the whole field becomes asterisks rather than a cut
  // number. The minus sign needs a column too: -123 fills width 4 and -1234 overflows it.
  EXPECT_EQ(integer_field(12345, 4), "****");
  EXPECT_EQ(integer_field(-123, 4), "-123");
  EXPECT_EQ(integer_field(-1234, 4), "****");
  EXPECT_EQ(integer_field(0, 4), "   0");
  EXPECT_EQ(integer_field(5, 2), " 5");
  // The minimum has no positive counterpart in 64 bits, so its sign cannot simply be flipped
  // before the digits are spelled. Its 19 digits and the sign fill the 20 columns exactly.
  EXPECT_EQ(integer_field(std::numeric_limits<std::int64_t>::min(), 20), "-9223372036854775808");
}

struct RealFieldCase {
  float value;
  int width;
  int decimals;
  const char* expected;
};

TEST(RealField, RoundsTheExactValueWithTiesToEven) {
  // 0.03125 lies halfway between 0.0312 and 0.0313 and goes to the even 0.0312; 0.09375 goes up to
  // 0.0938 for the same reason. The stored value decides, not the literal: 99.995f is stored
  // slightly above 99.995 and carries into 100.00, and 16777217.0f is already 16777216 as a float.
  const RealFieldCase cases[] = {
      {0.125f, 8, 4, "  0.1250"},
      {0.03125f, 8, 4, "  0.0312"},
      {0.09375f, 8, 4, "  0.0938"},
      {0.046875f, 8, 4, "  0.0469"},
      {1.5f, 8, 4, "  1.5000"},
      {123456.7f, 8, 4, "********"},
      {0.5f, 5, 2, " 0.50"},
      {-0.5f, 5, 2, "-0.50"},
      {-0.5f, 4, 2, "-.50"},
      {0.5f, 3, 2, ".50"},
      {-0.00004f, 8, 4, "  0.0000"},
      {-0.00006f, 8, 4, " -0.0001"},
      {0.0f, 8, 4, "  0.0000"},
      {-0.0f, 8, 4, "  0.0000"},
      {0.1f, 12, 10, "0.1000000010"},
      {2.5f, 4, 0, "  2."},
      {3.5f, 4, 0, "  4."},
      {0.5f, 3, 0, " 0."},
      {1.0f, 2, 2, "**"},
      {-1.0f, 4, 2, "****"},
      {99.995f, 6, 2, "100.00"},
      {8.5f, 5, 2, " 8.50"},
      {-0.5f, 3, 2, "***"},
      {1e10f, 14, 2, "10000000000.00"},
      {123456.789f, 12, 4, " 123456.7890"},
      {16777217.0f, 12, 1, "  16777216.0"},
      {1234567890.0f, 14, 1, "  1234567940.0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(real_field(c.value, c.width, c.decimals), c.expected)
        << c.value << " in F" << c.width << '.' << c.decimals;
  }
}

// Digits past the ninth significant one are zeros: the value is rounded at the
// ninth digit (ties to even on the exact expansion), not at the d-th decimal.
// Expected fields worked out with exact rational arithmetic.
TEST(RealField, DigitsBeyondTheNinthAreZeros) {
  // The ninth digit can lie left of the point: 2^33 is 8589934592, ten digits, so even its units
  // digit becomes zero.
  const RealFieldCase cases[] = {
      {0x1p-14f, 20, 18, "0.000061035156200000"},  // 6103515625e-14: a tie, 2 stays
      {0x1p-13f, 16, 14, "0.00012207031200"},      // 1220703125e-13: a tie, 2 stays
      {0x3p-13f, 16, 14, "0.00036621093800"},      // 3662109375e-13: a tie, 7 goes up
      {0x1p-15f, 20, 18, "0.000030517578100000"},  // 30517578125e-15: below the tie
      {0x1p33f, 12, 0, " 8589934590."},            // 8589934592
      {3.4e38f, 42, 2, "339999995000000000000000000000000000000.00"},
      {16777216.0f, 12, 2, " 16777216.00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(real_field(c.value, c.width, c.decimals), c.expected)
        << c.value << " in F" << c.width << '.' << c.decimals;
  }
}

// The sign goes with the rounded value; a value below 1 loses its leading 0
// only when the field is exactly full without it.
TEST(RealField, SignsAndNarrowFields) {
  // -0.4 rounds to zero without decimals, drops its minus and so fits as "0." in two columns.
  // -0.006 needs five columns as -0.01 and fits in four as -.01. With no decimals the leading 0 is
  // the only digit and must stay, hence the asterisk at width 1.
  const RealFieldCase cases[] = {
      {-0.125f, 5, 2, "-0.12"}, {-0.375f, 5, 2, "-0.38"}, {-0.4f, 2, 0, "0."},      {-0.6f, 3, 0, "-1."},
      {-0.05f, 5, 1, " -0.1"},  {-0.05f, 4, 1, "-0.1"},   {0.05f, 4, 1, " 0.1"},    {0.25f, 5, 1, "  0.2"},
      {0.35f, 5, 1, "  0.3"},   {99.99f, 5, 2, "99.99"},  {99.995f, 5, 2, "*****"}, {9.995f, 5, 2, " 9.99"},
      {-9.995f, 5, 2, "-9.99"}, {2.675f, 6, 2, "  2.67"}, {1.005f, 6, 2, "  1.00"}, {-0.00005f, 8, 4, "  0.0000"},
      {-0.5f, 4, 2, "-.50"},    {0.0f, 3, 2, ".00"},      {-0.005f, 4, 2, "0.00"},  {-0.006f, 4, 2, "-.01"},
      {0.004f, 3, 2, ".00"},    {0.0f, 1, 0, "*"},        {0.4f, 1, 0, "*"},        {-0.4f, 1, 0, "*"},
      {0.0f, 2, 0, "0."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(real_field(c.value, c.width, c.decimals), c.expected)
        << c.value << " in F" << c.width << '.' << c.decimals;
  }
}

// The names are right-aligned like numbers and the decimals have no effect on them. The minus sign
// counts: -Inf fills four columns, and three give asterisks.
TEST(RealField, InfinityAndNotANumber) {
  EXPECT_EQ(real_field(std::numeric_limits<float>::infinity(), 8, 4), "     Inf");
  EXPECT_EQ(real_field(-std::numeric_limits<float>::infinity(), 8, 4), "    -Inf");
  EXPECT_EQ(real_field(std::numeric_limits<float>::quiet_NaN(), 8, 4), "     NaN");
  EXPECT_EQ(real_field(std::numeric_limits<float>::quiet_NaN(), 2, 1), "**");
  EXPECT_EQ(real_field(std::numeric_limits<float>::infinity(), 2, 0), "**");
  EXPECT_EQ(real_field(-std::numeric_limits<float>::infinity(), 3, 1), "***");
  EXPECT_EQ(real_field(-std::numeric_limits<float>::infinity(), 4, 1), "-Inf");
}

TEST(RealField, DoublesRoundFromTheirOwnExactValue) {
  std::string out;
  append_real_field(out, 0.125, 8, 2);  // a tie: 0.12
  EXPECT_EQ(out, "    0.12");
  out.clear();
  // A detour through float would show here: 0.1f rounds to 0.100000001 at nine digits, the double
  // to 0.100000000.
  append_real_field(out, 0.1, 22, 20);  // 0.1000000000000000055511...: nine digits kept
  EXPECT_EQ(out, "0.10000000000000000000");
  out.clear();
  append_real_field(out, 2.675, 6, 2);  // stored slightly below 2.675
  EXPECT_EQ(out, "  2.67");
}

// The quick route for single precision must spell every value exactly as the
// exact decimal expansion does.
TEST(RealField, QuickRouteAgreesWithTheExactExpansion) {
  // The fixed seed lets a failure be repeated with the same standard library.
  std::mt19937 random(12345);
  std::uniform_int_distribution<std::uint32_t> bits;
  for (int i = 0; i < 200000; ++i) {
    std::uint32_t pattern = bits(random);
    float value;
    std::memcpy(&value, &pattern, sizeof value);
    if (!std::isfinite(value)) continue;
    int ignored = 0;
    // frexp leaves a magnitude in [0.5, 1) and ldexp scales it by 2^-20 to 2^19, so nonzero values
    // lie from 2^-21 to just under 2^19. That is at most six digits before the point; with six
    // decimals, point and sign the field stays far below width 30 and neither asterisks nor a
    // dropped leading 0 can occur.
    value = std::ldexp(std::frexp(value, &ignored), static_cast<int>(pattern % 40) - 20);
    for (int decimals : {0, 2, 4, 6}) {
      // The digits are read below as a whole number of units of 10^-decimals, without sign: with
      // two decimals, "1234" stands for 12.34.
      std::string digits = round_decimal(exact_decimal(value), -decimals, 9);
      std::string fast = real_field(value, 30, decimals);
      std::string expected_body =
          digits.size() > static_cast<std::size_t>(decimals) ? digits.substr(0, digits.size() - decimals) : "0";
      // The zeros in front keep the fraction at full length for small values: with four decimals,
      // "25" becomes "0000025", whose last four characters are 0025.
      std::string padded = std::string(static_cast<std::size_t>(decimals) + 1, '0') + digits;
      std::string fraction = padded.substr(padded.size() - static_cast<std::size_t>(decimals));
      std::string body = (value < 0 && digits != "0" ? "-" : "") + expected_body + "." + fraction;
      ASSERT_EQ(fast, std::string(30 - body.size(), ' ') + body) << value << " d=" << decimals;
    }
  }
}

TEST(FreeReal, NineSignificantDigits) {
  // The fixed form shares nine digits between both sides of the point, so 8.5 gets eight decimals
  // and 100000000. none. 1e-40f is subnormal and has fewer significant bits, which is why its
  // digits stray so early from 1e-40.
  const std::pair<float, const char*> cases[] = {
      {8.5f, "8.50000000"},         {0.25f, "0.250000000"},    {7.83f, "7.82999992"},      {-3.2f, "-3.20000005"},
      {123456789.0f, "123456792."}, {0.05f, "5.00000007E-02"}, {0.0f, "0.00000000E+00"},   {2.5e9f, "2.50000000E+09"},
      {1.0f, "1.00000000"},         {0.1f, "0.100000001"},     {1e-40f, "9.99994610E-41"}, {3.4e38f, "3.39999995E+38"},
      {-0.001f, "-1.00000005E-03"}, {1e8f, "100000000."},      {1e9f, "1.00000000E+09"},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(free_real(value), expected) << value;
}

// Where the fixed form starts and stops: 0.1 <= |x| < 10^9 for the stored
// value. Expected spellings worked out with exact rational arithmetic.
TEST(FreeReal, EdgesOfTheFixedForm) {
  // nextafter supplies the float right beside an edge. The one below 0.1f is already in exponent
  // form, while the one below 1e9f, 999999936, is still fixed. Negative zero is spelled without
  // its sign.
  const std::pair<float, const char*> cases[] = {
      {0.1f, "0.100000001"},      {std::nextafter(0.1f, 0.0f), "9.99999940E-02"},
      {-0.1f, "-0.100000001"},    {std::nextafter(1.0f, 0.0f), "0.999999940"},
      {0.999999f, "0.999998987"}, {99999.99f, "99999.9922"},
      {123.456f, "123.456001"},   {std::nextafter(1e8f, 0.0f), "99999992.0"},
      {1e8f, "100000000."},       {std::nextafter(1e9f, 0.0f), "999999936."},
      {1e9f, "1.00000000E+09"},   {-1e20f, "-1.00000002E+20"},
      {1e-10f, "1.00000001E-10"}, {-0.0f, "0.00000000E+00"},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(free_real(value), expected) << value;
}

TEST(ExactDecimal, SmallestAndLargest) {
  DecimalDigits tiny = exact_decimal(std::numeric_limits<double>::denorm_min());
  EXPECT_EQ(tiny.exponent, -324);
  EXPECT_EQ(tiny.digits.substr(0, 10), "4940656458");
  // The largest float is an integer of 39 digits ending in 0. That last zero is not among the 38
  // digits expected; the exponent 38, the power of ten of the first digit, carries the magnitude.
  DecimalDigits big = exact_decimal(std::numeric_limits<float>::max());
  EXPECT_EQ(big.digits, "34028234663852885981170418348451692544");
  EXPECT_EQ(big.exponent, 38);
}

}  // namespace
}  // namespace herd
