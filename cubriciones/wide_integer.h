// A signed whole number of 192 bits (two's complement in three 64-bit words),
// with only what the mating plan's costs need: sums, differences and
// comparisons, exact and identical on every system. Overflow wraps; the plan
// keeps its numbers far below 2^191 (see cost_scale.h).
#pragma once

#include <cstdint>

namespace cubriciones {

class WideInteger {
 public:
  constexpr WideInteger() = default;
  constexpr WideInteger(std::int64_t value)  // NOLINT: used like a built-in integer
      : low_(static_cast<std::uint64_t>(value)),
        middle_(value < 0 ? ~std::uint64_t{0} : 0),
        high_(value < 0 ? ~std::uint64_t{0} : 0) {}

  // value * 2^shift, for 0 <= value < 2^63 and shift + 63 < 191.
  static WideInteger shifted(std::uint64_t value, int shift) {
    WideInteger w;
    const int word = shift / 64;
    const int bits = shift % 64;
    std::uint64_t parts[3] = {0, 0, 0};
    parts[word] = value << bits;
    if (bits != 0 && word + 1 < 3) parts[word + 1] = value >> (64 - bits);
    w.low_ = parts[0];
    w.middle_ = parts[1];
    w.high_ = parts[2];
    return w;
  }

  friend WideInteger operator+(const WideInteger& a, const WideInteger& b) {
    WideInteger r;
    r.low_ = a.low_ + b.low_;
    const std::uint64_t carry1 = r.low_ < a.low_ ? 1 : 0;
    const std::uint64_t middle = a.middle_ + b.middle_;
    const std::uint64_t carry2a = middle < a.middle_ ? 1 : 0;
    r.middle_ = middle + carry1;
    const std::uint64_t carry2b = r.middle_ < middle ? 1 : 0;
    r.high_ = a.high_ + b.high_ + carry2a + carry2b;
    return r;
  }
  friend WideInteger operator-(const WideInteger& a) {
    WideInteger r;
    r.low_ = ~a.low_;
    r.middle_ = ~a.middle_;
    r.high_ = ~a.high_;
    return r + WideInteger(1);
  }
  friend WideInteger operator-(const WideInteger& a, const WideInteger& b) { return a + (-b); }
  WideInteger& operator+=(const WideInteger& b) { return *this = *this + b; }
  WideInteger& operator-=(const WideInteger& b) { return *this = *this - b; }

  friend bool operator==(const WideInteger& a, const WideInteger& b) {
    return a.low_ == b.low_ && a.middle_ == b.middle_ && a.high_ == b.high_;
  }
  friend bool operator<(const WideInteger& a, const WideInteger& b) {
    const auto ah = static_cast<std::int64_t>(a.high_);
    const auto bh = static_cast<std::int64_t>(b.high_);
    if (ah != bh) return ah < bh;
    if (a.middle_ != b.middle_) return a.middle_ < b.middle_;
    return a.low_ < b.low_;
  }
  friend bool operator>(const WideInteger& a, const WideInteger& b) { return b < a; }
  friend bool operator<=(const WideInteger& a, const WideInteger& b) { return !(b < a); }
  friend bool operator>=(const WideInteger& a, const WideInteger& b) { return !(a < b); }
  friend bool operator!=(const WideInteger& a, const WideInteger& b) { return !(a == b); }

 private:
  std::uint64_t low_ = 0;
  std::uint64_t middle_ = 0;
  std::uint64_t high_ = 0;
};

}  // namespace cubriciones
