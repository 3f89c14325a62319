#include "cubriciones/cost_scale.h"

#include <bit>

namespace cubriciones {

namespace {

// x = mantissa * 2^exponent with an odd mantissa (or x = 0).
struct Binary {
  std::uint64_t mantissa = 0;
  int exponent = 0;
};

// From the bits: a normal number is (2^23 + fraction) * 2^(exponent - 150),
// a subnormal one fraction * 2^-149.
Binary binary_of(float x) {
  Binary b;
  if (x == 0.0f) return b;
  const auto bits = std::bit_cast<std::uint32_t>(x);
  const std::uint32_t biased = (bits >> 23) & 0xFFu;
  const std::uint32_t fraction = bits & 0x7FFFFFu;
  b.mantissa = biased == 0 ? fraction : (fraction | 0x800000u);
  b.exponent = biased == 0 ? -149 : static_cast<int>(biased) - 150;
  const int zeros = std::countr_zero(b.mantissa);
  b.mantissa >>= zeros;
  b.exponent += zeros;
  return b;
}

}  // namespace

int binary_places(float x) {
  const Binary b = binary_of(x);
  return b.exponent < 0 ? -b.exponent : 0;
}

Int128 scaled_int128(float x, int places) {
  const Binary b = binary_of(x);
  return static_cast<Int128>(b.mantissa) << (b.exponent + places);
}

WideInteger scaled_wide(float x, int places) {
  const Binary b = binary_of(x);
  return WideInteger::shifted(b.mantissa, b.exponent + places);
}

WideInteger to_wide(Int128 value) {
  const auto low = static_cast<std::uint64_t>(value);
  const auto high = static_cast<std::int64_t>(value >> 64);
  return WideInteger::shifted(low >> 32, 32) + WideInteger::shifted(low & 0xFFFFFFFFu, 0) +
         (high < 0 ? -WideInteger::shifted(static_cast<std::uint64_t>(-(high + 1)) + 1, 64)
                   : WideInteger::shifted(static_cast<std::uint64_t>(high), 64));
}

}  // namespace cubriciones
