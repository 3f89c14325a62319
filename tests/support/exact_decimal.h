// Exact decimal expansion of a binary floating-point value, and rounding of it
// at a decimal place with ties to even, in plain big-integer arithmetic: the
// reference that the spelling of reals (common/number_format.h) is checked
// against.
#pragma once

#include <string>

namespace herd::testing {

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

// The spellings of the number formats worked out from the exact expansion:
// Fw.d in a field wide enough for it ("-" only when the rounded value is not
// zero, "0" before the point), and the free-form spelling of a real.
std::string reference_fixed(double value, int decimals);
std::string reference_free_real(float value);

}  // namespace herd::testing
