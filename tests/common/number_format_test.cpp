#include "number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

#include "exact_decimal.h"

namespace herd {
namespace {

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
  EXPECT_EQ(integer_field(12345, 4), "****");
  EXPECT_EQ(integer_field(-123, 4), "-123");
  EXPECT_EQ(integer_field(-1234, 4), "****");
  EXPECT_EQ(integer_field(0, 4), "   0");
  EXPECT_EQ(integer_field(5, 2), " 5");
  EXPECT_EQ(integer_field(std::numeric_limits<std::int64_t>::min(), 20), "-9223372036854775808");
}

struct RealFieldCase {
  float value;
  int width;
  int decimals;
  const char* expected;
};

TEST(RealField, RoundsTheExactValueWithTiesToEven) {
  const RealFieldCase cases[] = {
      {0.125f, 8, 4, "  0.1250"},     {0.03125f, 8, 4, "  0.0312"},  {0.09375f, 8, 4, "  0.0938"},
      {0.046875f, 8, 4, "  0.0469"},  {1.5f, 8, 4, "  1.5000"},      {123456.7f, 8, 4, "********"},
      {0.5f, 5, 2, " 0.50"},          {-0.5f, 5, 2, "-0.50"},        {-0.5f, 4, 2, "-.50"},
      {0.5f, 3, 2, ".50"},            {-0.00004f, 8, 4, "  0.0000"}, {-0.00006f, 8, 4, " -0.0001"},
      {0.0f, 8, 4, "  0.0000"},       {-0.0f, 8, 4, "  0.0000"},     {0.1f, 12, 10, "0.1000000010"},
      {2.5f, 4, 0, "  2."},           {3.5f, 4, 0, "  4."},          {0.5f, 3, 0, " 0."},
      {1.0f, 2, 2, "**"},             {-1.0f, 4, 2, "****"},         {99.995f, 6, 2, "100.00"},
      {8.5f, 5, 2, " 8.50"},          {-0.5f, 3, 2, "***"},          {1e10f, 14, 2, "10000000000.00"},
      {123456.789f, 12, 4, " 123456.7890"}, {16777217.0f, 12, 1, "  16777216.0"},
      {1234567890.0f, 14, 1, "  1234567940.0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(real_field(c.value, c.width, c.decimals), c.expected)
        << c.value << " in F" << c.width << '.' << c.decimals;
  }
}

TEST(RealField, InfinityAndNotANumber) {
  EXPECT_EQ(real_field(std::numeric_limits<float>::infinity(), 8, 4), "     Inf");
  EXPECT_EQ(real_field(-std::numeric_limits<float>::infinity(), 8, 4), "    -Inf");
  EXPECT_EQ(real_field(std::numeric_limits<float>::quiet_NaN(), 8, 4), "     NaN");
  EXPECT_EQ(real_field(std::numeric_limits<float>::quiet_NaN(), 2, 1), "**");
}

TEST(RealField, DoublesRoundFromTheirOwnExactValue) {
  std::string out;
  append_real_field(out, 0.125, 8, 2);  // a tie: 0.12
  EXPECT_EQ(out, "    0.12");
  out.clear();
  append_real_field(out, 0.1, 22, 20);  // 0.1000000000000000055511...: nine digits kept
  EXPECT_EQ(out, "0.10000000000000000000");
  out.clear();
  append_real_field(out, 2.675, 6, 2);  // stored slightly below 2.675
  EXPECT_EQ(out, "  2.67");
}

// The quick route for single precision must spell every value exactly as the
// exact decimal expansion does.
TEST(RealField, QuickRouteAgreesWithTheExactExpansion) {
  std::mt19937 random(12345);
  std::uniform_int_distribution<std::uint32_t> bits;
  for (int i = 0; i < 200000; ++i) {
    std::uint32_t pattern = bits(random);
    float value;
    std::memcpy(&value, &pattern, sizeof value);
    if (!std::isfinite(value)) continue;
    int ignored = 0;
    value = std::ldexp(std::frexp(value, &ignored), static_cast<int>(pattern % 40) - 20);
    for (int decimals : {0, 2, 4, 6}) {
      std::string digits = round_decimal(exact_decimal(value), -decimals, 9);
      std::string fast = real_field(value, 30, decimals);
      std::string expected_body = digits.size() > static_cast<std::size_t>(decimals)
                                      ? digits.substr(0, digits.size() - decimals)
                                      : "0";
      std::string padded = std::string(static_cast<std::size_t>(decimals) + 1, '0') + digits;
      std::string fraction = padded.substr(padded.size() - static_cast<std::size_t>(decimals));
      std::string body = (value < 0 && digits != "0" ? "-" : "") + expected_body + "." + fraction;
      ASSERT_EQ(fast, std::string(30 - body.size(), ' ') + body) << value << " d=" << decimals;
    }
  }
}

TEST(FreeReal, NineSignificantDigits) {
  const std::pair<float, const char*> cases[] = {
      {8.5f, "8.50000000"},           {0.25f, "0.250000000"},      {7.83f, "7.82999992"},
      {-3.2f, "-3.20000005"},         {123456789.0f, "123456792."}, {0.05f, "5.00000007E-02"},
      {0.0f, "0.00000000E+00"},       {2.5e9f, "2.50000000E+09"},  {1.0f, "1.00000000"},
      {0.1f, "0.100000001"},          {1e-40f, "9.99994610E-41"},  {3.4e38f, "3.39999995E+38"},
      {-0.001f, "-1.00000005E-03"},   {1e8f, "100000000."},        {1e9f, "1.00000000E+09"},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(free_real(value), expected) << value;
}

TEST(ExactDecimal, SmallestAndLargest) {
  DecimalDigits tiny = exact_decimal(std::numeric_limits<double>::denorm_min());
  EXPECT_EQ(tiny.exponent, -324);
  EXPECT_EQ(tiny.digits.substr(0, 10), "4940656458");
  DecimalDigits big = exact_decimal(std::numeric_limits<float>::max());
  EXPECT_EQ(big.digits, "34028234663852885981170418348451692544");
  EXPECT_EQ(big.exponent, 38);
}

}  // namespace
}  // namespace herd
