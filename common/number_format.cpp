#include "common/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace herd {
namespace {

constexpr int kSignificantDigits = 9;
constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12};
constexpr std::uint64_t kWholePowersOfTen[] = {1,           10,           100,          1000,      10000,
                                               100000,      1000000,      10000000,     100000000, 1000000000,
                                               10000000000, 100000000000, 1000000000000};
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// `body` right-aligned in the field, or asterisks when it does not fit.
void put_padded(char* out, std::string_view body, int width) {
  auto w = static_cast<std::size_t>(width);
  if (body.size() > w) {
    std::memset(out, '*', w);
    return;
  }
  std::memset(out, ' ', w - body.size());
  std::memcpy(out + (w - body.size()), body.data(), body.size());
}

// Room for the fixed spelling of any double with `decimals` decimals: 309
// digits before the point at most, the point and the decimals.
constexpr std::size_t kFixedRoom = 312;

// The digits of |value| x 10^decimals rounded to a whole number (ties to
// even), with at most nine significant digits: digits past the ninth are
// zeros. The standard conversions round the exact binary value, ties to even.
std::string general_scaled_digits(double magnitude, int decimals) {
  std::string fixed(kFixedRoom + static_cast<std::size_t>(decimals), '\0');
  auto end =
      std::to_chars(fixed.data(), fixed.data() + fixed.size(), magnitude, std::chars_format::fixed, decimals).ptr;
  fixed.resize(static_cast<std::size_t>(end - fixed.data()));
  std::erase(fixed, '.');
  std::size_t first = fixed.find_first_not_of('0');
  if (first == std::string::npos) return "0";
  fixed.erase(0, first);
  if (fixed.size() <= static_cast<std::size_t>(kSignificantDigits)) return fixed;
  // More than nine digits: round at the ninth instead, d.ddddddddE+xx.
  char buffer[32];
  end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, kSignificantDigits - 1)
            .ptr;
  std::string_view spelled(buffer, static_cast<std::size_t>(end - buffer));
  std::size_t e = spelled.find('e');
  int exponent = 0;
  std::from_chars(spelled.data() + e + (spelled[e + 1] == '+' ? 2 : 1), spelled.data() + spelled.size(), exponent);
  std::string digits;
  digits += spelled[0];
  digits.append(spelled.substr(2, e - 2));
  digits.append(static_cast<std::size_t>(exponent - (kSignificantDigits - 1) + decimals), '0');
  return digits;
}

// Fw.d from the rounded digits of |value| x 10^d.
void put_fixed(char* out, std::string_view digits, bool negative, int width, int decimals) {
  auto fraction = static_cast<std::size_t>(decimals);
  std::size_t whole = digits.size() > fraction ? digits.size() - fraction : 0;
  std::size_t length = (negative ? 1 : 0) + whole + 1 + fraction;
  // A magnitude below 1: "0" before the point when a column is free for it.
  bool leading_zero = whole == 0 && static_cast<int>(length) + 1 <= width;
  if (leading_zero) ++length;
  auto w = static_cast<std::size_t>(width);
  if (length > w) {
    std::memset(out, '*', w);
    return;
  }
  std::memset(out, ' ', w - length);
  char* p = out + (w - length);
  if (negative) *p++ = '-';
  if (leading_zero) *p++ = '0';
  std::memcpy(p, digits.data(), whole);
  p += whole;
  *p++ = '.';
  if (whole == 0) {
    std::memset(p, '0', fraction - digits.size());
    p += fraction - digits.size();
  }
  std::memcpy(p, digits.data() + whole, digits.size() - whole);
}

// The d decimals of `units` (of 10^-d), spelled right to left ending at
// `end`; gives the start and leaves the whole part in `units`.
inline char* put_decimals(char* end, std::uint32_t& units, int decimals) {
  char* p = end;
  int k = 0;
  for (; k + 2 <= decimals; k += 2) {
    p -= 2;
    std::memcpy(p, kDigitPairs + 2 * (units % 100), 2);
    units /= 100;
  }
  if (k < decimals) {
    *--p = static_cast<char>('0' + units % 10);
    units /= 10;
  }
  return p;
}

// Fw.d from the rounded units of 10^-d, d <= 12, spelled right to left in
// place once its length is known.
void put_fixed_units(char* out, std::uint32_t units, bool negative, int width, int decimals) {
  int digits = 1;
  while (digits < 10 && units >= kWholePowersOfTen[digits]) ++digits;
  int whole_digits = std::max(digits - decimals, 0);
  int length = (negative ? 1 : 0) + whole_digits + 1 + decimals;
  // A magnitude below 1: "0" before the point when a column is free for it.
  // (Without decimals the units digit is a whole digit: "0.", asterisks in one
  // column, never a lone point.)
  bool leading_zero = whole_digits == 0 && length + 1 <= width;
  if (leading_zero) ++length;
  if (length > width) {
    std::memset(out, '*', static_cast<std::size_t>(width));
    return;
  }
  char* p = put_decimals(out + width, units, decimals);
  *--p = '.';
  for (int k = 0; k < whole_digits; ++k, units /= 10) *--p = static_cast<char>('0' + units % 10);
  if (leading_zero) *--p = '0';
  if (negative) *--p = '-';
  while (p != out) *--p = ' ';
}

// The quick route of a float: |value| x 10^d (d <= 12) is exact in double
// precision, and adding and taking away 2^52 rounds it to a whole number, ties
// to even, like every arithmetic step; below 10^9 units it has at most nine
// digits. False when the value does not take this route.
bool put_quick_fixed(char* out, float value, int width, int decimals) {
  if (decimals > 12 || !std::isfinite(value)) return false;
  double scaled = std::fabs(static_cast<double>(value)) * kPowersOfTen[decimals];
  if (!(scaled < 1e9)) return false;
  constexpr double kRoundingShift = 0x1p52;
  auto units = static_cast<std::uint32_t>((scaled + kRoundingShift) - kRoundingShift);
  put_fixed_units(out, units, std::signbit(value) && units != 0, width, decimals);
  return true;
}

// Any value: the digits from the standard conversions.
void put_real(char* out, double value, int width, int decimals) {
  if (std::isnan(value)) return put_padded(out, "NaN", width);
  if (std::isinf(value)) return put_padded(out, value < 0 ? "-Inf" : "Inf", width);
  std::string digits = general_scaled_digits(std::fabs(value), decimals);
  put_fixed(out, digits, std::signbit(value) && digits != "0", width, decimals);
}

// Room for a field of `width` characters at the end of `out`.
char* grow(std::string& out, int width) {
  std::size_t at = out.size();
  out.resize(at + static_cast<std::size_t>(width));
  return out.data() + at;
}

}  // namespace

void put_integer_field(char* out, std::int64_t value, int width) {
  char buffer[24];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  put_padded(out, std::string_view(buffer, static_cast<std::size_t>(end - buffer)), width);
}

void put_real_field(char* out, float value, int width, int decimals) {
  if (!put_quick_fixed(out, value, width, decimals)) put_real(out, value, width, decimals);
}

void put_real_field(char* out, double value, int width, int decimals) { put_real(out, value, width, decimals); }

void put_text_field(char* out, std::string_view value, int width) {
  auto w = static_cast<std::size_t>(width);
  if (w == value.size()) {
    std::memcpy(out, value.data(), w);
  } else if (w > value.size()) {
    std::memset(out, ' ', w - value.size());
    std::memcpy(out + (w - value.size()), value.data(), value.size());
  } else {
    std::memcpy(out, value.data(), w);
  }
}

void append_integer_field(std::string& out, std::int64_t value, int width) {
  put_integer_field(grow(out, width), value, width);
}

void append_real_field(std::string& out, float value, int width, int decimals) {
  put_real_field(grow(out, width), value, width, decimals);
}

void append_real_field(std::string& out, double value, int width, int decimals) {
  put_real_field(grow(out, width), value, width, decimals);
}

void append_text_field(std::string& out, std::string_view value, int width) {
  put_text_field(grow(out, width), value, width);
}

void append_free_integer(std::string& out, std::int64_t value) {
  char buffer[24];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  out.append(buffer, end);
}

void append_free_real(std::string& out, float value) {
  if (std::isnan(value)) {
    out += "NaN";
    return;
  }
  if (std::isinf(value)) {
    out += value < 0 ? "-Inf" : "Inf";
    return;
  }
  double magnitude = std::fabs(static_cast<double>(value));
  if (value < 0) out += '-';
  char buffer[32];
  if (magnitude >= 0.1 && magnitude < 1e9) {
    // k digits before the point (none below 1), 9 - k after it.
    int integer_digits = 0;
    while (integer_digits < kSignificantDigits && magnitude >= kPowersOfTen[integer_digits]) ++integer_digits;
    int decimals = kSignificantDigits - integer_digits;
    auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, decimals).ptr;
    out.append(buffer, end);
    if (decimals == 0) out += '.';
    return;
  }
  auto end =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, kSignificantDigits - 1)
          .ptr;
  for (char* p = buffer; p != end; ++p) out += *p == 'e' ? 'E' : *p;
}

}  // namespace herd
