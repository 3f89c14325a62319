// Exact decimal expansion of a binary floating-point value, and rounding of it
// at a decimal place with ties to even. Every real the system writes is spelled
// from these digits, so that the spelling depends only on the stored bits.
#pragma once

#include <string>

namespace herd {

// A finite value |v| = 0 or digits[0].digits[1...] x 10^exponent, digits
// without leading zeros (empty for zero).
struct DecimalDigits {
  std::string digits;
  int exponent = 0;
};

DecimalDigits exact_decimal(double magnitude);

// |v| rounded to a whole number of units of 10^place, ties to even, keeping at
// most `max_significant` significant digits (further places become zeros).
// Result: the rounded value as the decimal digits of value / 10^place
// (no leading zeros; "0" when it rounds to zero).
std::string round_decimal(const DecimalDigits& value, int place, int max_significant);

}  // namespace herd
