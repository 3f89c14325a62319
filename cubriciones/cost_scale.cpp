/*
 * Turns single-precision values into exact whole multiples of 2^-places by moving all trailing
 * zeros of the mantissa into the exponent.
 */
#include "cubriciones/cost_scale.h"

#include <bit>

namespace cubriciones {

namespace {

// x = mantissa * 2^exponent with an odd mantissa (or x = 0).
FloatBits binary_of(float x) {
  FloatBits b = bits_of(x);
  // Zero would give a count of 64, and shifting a 64-bit mantissa by that is undefined.
  if (b.mantissa == 0) return b;
  const int zeros = std::countr_zero(b.mantissa);
  b.mantissa >>= zeros;
  b.exponent += zeros;
  return b;
}

}  // namespace

int binary_places(float x) {
  const FloatBits b = binary_of(x);
  return b.exponent < 0 ? -b.exponent : 0;
}

Int128 scaled_int128(float x, int places) {
  const FloatBits b = binary_of(x);
  // With 5 places, 0.75 = 3 * 2^-2 becomes 3 << 3 = 24.
  return static_cast<Int128>(b.mantissa) << (b.exponent + places);
}

WideInteger scaled_wide(float x, int places) {
  const FloatBits b = binary_of(x);
  return WideInteger::shifted(b.mantissa, b.exponent + places);
}

WideInteger to_wide(Int128 value) {
  const auto low = static_cast<std::uint64_t>(value);
  const auto high = static_cast<std::int64_t>(value >> 64);
  // The high half carries the sign; adding 1 before negating keeps the least 64-bit value from
  // overflowing.
  return WideInteger::shifted(low >> 32, 32) + WideInteger::shifted(low & 0xFFFFFFFFu, 0) +
         (high < 0 ? -WideInteger::shifted(static_cast<std::uint64_t>(-(high + 1)) + 1, 64)
                   : WideInteger::shifted(static_cast<std::uint64_t>(high), 64));
}

}  // namespace cubriciones
