#include "fxy_field.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "number_format.h"

namespace apareamientos {

namespace {

constexpr int kDecimals = 6;
constexpr std::int64_t kScale = 1000000;
// Below this bound the field holds at most 2 + 6 digits, within the nine
// significant digits that are spelled out, and far from overflowing.
constexpr float kFastLimit = 100.0f;

void put_general(char* out, float value) {
  std::string field;
  herd::append_real_field(field, value, kFxyFieldWidth, kDecimals);
  std::memcpy(out, field.data(), kFxyFieldWidth);
}

}  // namespace

void put_fxy_field(char* out, float value) {
  if (!(value >= 0.0f && value < kFastLimit)) {
    put_general(out, value);
    return;
  }
  // A float has a 24-bit significand and 10^6 = 15625 * 2^6, so the product is
  // exact in double precision and so is its fractional part: rounding it to the
  // nearest integer, ties to even, is rounding the exact decimal value.
  double scaled = static_cast<double>(value) * static_cast<double>(kScale);
  auto units = static_cast<std::int64_t>(scaled);
  double rest = scaled - static_cast<double>(units);
  if (rest > 0.5 || (rest == 0.5 && (units & 1) != 0)) ++units;

  std::int64_t whole = units / kScale;
  std::int64_t fraction = units % kScale;
  char* p = out + kFxyFieldWidth;
  for (int k = 0; k < kDecimals; ++k) {
    *--p = static_cast<char>('0' + fraction % 10);
    fraction /= 10;
  }
  *--p = '.';
  do {
    *--p = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole != 0);
  while (p != out) *--p = ' ';
}

}  // namespace apareamientos
