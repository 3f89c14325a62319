// Exact whole-number costs for the litters' inbreeding.
//
// A coefficient fxy is a single-precision number, M * 2^e with a whole M below
// 2^24. Every coefficient of the plan is written as a whole multiple of 2^-P,
// where P (the plan's binary places) is the most binary places that any of
// them needs; the multiple is then exact, and so are sums, differences and
// comparisons of them. Coefficients lie in [0, 1], so P is at most 149 (the
// smallest single-precision step, 2^-149).
//
// The sums the plan search makes (distances, node potentials, the plan's
// total) stay below 2^(P+37): at most 2^23 matings (2500 x 2500 pairs), paths
// of at most 2^14 arcs, each cost at most 2^P. A 128-bit integer holds them
// for P up to 89 (every real pedigree: that many places need relationships
// through some forty generations of single-path halvings); beyond that the
// 192-bit WideInteger does. Up to 25 places a 64-bit integer is enough (the
// sample herd needs 22), and faster.
#pragma once

#include <bit>
#include <cstdint>

#include "cubriciones/wide_integer.h"

namespace cubriciones {

__extension__ typedef __int128 Int128;

inline constexpr int kInt64Places = 25;
inline constexpr int kInt128Places = 89;

// The binary places that x needs: the least P >= 0 with x * 2^P whole.
// x is finite and not negative.
int binary_places(float x);

// x * 2^places, exact; places >= binary_places(x).
Int128 scaled_int128(float x, int places);
WideInteger scaled_wide(float x, int places);

template <class Cost>
Cost scaled(float x, int places);
// x = mantissa * 2^exponent from the bits of x >= 0: a normal number is
// (2^23 + fraction) * 2^(exponent - 150), a subnormal one fraction * 2^-149
// (the mantissa may end in zeros; 0 has mantissa 0).
struct FloatBits {
  std::uint64_t mantissa = 0;
  int exponent = 0;
};
inline FloatBits bits_of(float x) {
  if (x == 0.0f) return {};
  const auto bits = std::bit_cast<std::uint32_t>(x);
  const int biased = static_cast<int>((bits >> 23) & 0xFFu);
  const std::uint64_t fraction = bits & 0x7FFFFFu;
  return {biased == 0 ? fraction : (fraction | 0x800000u), biased == 0 ? -149 : biased - 150};
}

// Up to kInt64Places, from the bits at once: with places >= binary_places(x)
// a shift to the right drops only zeros.
template <>
inline std::int64_t scaled<std::int64_t>(float x, int places) {
  const FloatBits b = bits_of(x);
  const int shift = b.exponent + places;
  return static_cast<std::int64_t>(shift >= 0 ? b.mantissa << shift : b.mantissa >> -shift);
}
template <>
inline Int128 scaled<Int128>(float x, int places) {
  return scaled_int128(x, places);
}
template <>
inline WideInteger scaled<WideInteger>(float x, int places) {
  return scaled_wide(x, places);
}

// The same number as a WideInteger (used to hand results out in one type).
WideInteger to_wide(Int128 value);
inline WideInteger to_wide(std::int64_t value) { return WideInteger(value); }
inline WideInteger to_wide(const WideInteger& value) { return value; }

}  // namespace cubriciones
