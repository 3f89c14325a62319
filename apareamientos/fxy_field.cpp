#include "fxy_field.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "number_format.h"

namespace apareamientos {

namespace {

constexpr int kDecimals = 6;
constexpr std::uint32_t kScale = 1000000;
// Below this bound the field holds at most 2 + 6 digits, within the nine
// significant digits that are spelled out, and far from overflowing.
constexpr float kFastLimit = 100.0f;

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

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
  auto units = static_cast<std::uint32_t>(scaled);
  double rest = scaled - static_cast<double>(units);
  if (rest > 0.5 || (rest == 0.5 && (units & 1) != 0)) ++units;

  std::uint32_t whole = units / kScale;
  std::uint32_t fraction = units % kScale;
  char* p = out + kFxyFieldWidth;
  for (int k = 0; k < kDecimals; k += 2) {
    p -= 2;
    std::memcpy(p, kDigitPairs + 2 * (fraction % 100), 2);
    fraction /= 100;
  }
  *--p = '.';
  do {
    *--p = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole != 0);
  while (p != out) *--p = ' ';
}

}  // namespace apareamientos
