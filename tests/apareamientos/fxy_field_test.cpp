#include "fxy_field.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "number_format.h"

namespace apareamientos {
namespace {

std::string fast(float value) {
  char field[kFxyFieldWidth];
  put_fxy_field(field, value);
  return std::string(field, kFxyFieldWidth);
}

std::string general(float value) {
  std::string field;
  herd::append_real_field(field, value, kFxyFieldWidth, 6);
  return field;
}

TEST(FxyField, Examples) {
  EXPECT_EQ(fast(0.0f), "    0.000000");
  EXPECT_EQ(fast(0.25f), "    0.250000");
  EXPECT_EQ(fast(0.03125f), "    0.031250");
  EXPECT_EQ(fast(1.0f / 128), "    0.007812");  // a tie, to the even digit
  EXPECT_EQ(fast(3.0f / 128), "    0.023438");  // a tie, to the even digit
  EXPECT_EQ(fast(1.0f), "    1.000000");
}

// Every 263rd single-precision value from 0 to past 2, and the values next
// to every tie k/128: the same bytes as the general Fw.d rule.
TEST(FxyField, SameBytesAsTheGeneralRule) {
  const std::uint32_t last = std::bit_cast<std::uint32_t>(2.5f);
  int checked = 0;
  for (std::uint32_t bits = 0; bits <= last; bits += 263) {
    float value = std::bit_cast<float>(bits);
    ASSERT_EQ(fast(value), general(value)) << value;
    ++checked;
  }
  for (int k = 0; k <= 320; ++k) {
    float tie = static_cast<float>(k) / 128.0f;
    for (float value : {std::nextafter(tie, 0.0f), tie, std::nextafter(tie, 3.0f)}) {
      ASSERT_EQ(fast(value), general(value)) << value;
    }
  }
  EXPECT_GT(checked, 4000000);
}

TEST(FxyField, ValuesOutsideTheUsualRangeFollowTheGeneralRule) {
  for (float value : {-0.0f, -0.0000004f, -0.25f, 99.99999f, 100.0f, 123456.7f, 1.0e9f,
                      std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
    EXPECT_EQ(fast(value), general(value)) << value;
  }
}

}  // namespace
}  // namespace apareamientos
