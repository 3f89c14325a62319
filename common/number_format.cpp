#include "number_format.h"

#include <charconv>
#include <cmath>

#include "exact_decimal.h"

namespace herd {
namespace {

constexpr int kSignificantDigits = 9;
constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12};

void pad_field(std::string& out, std::string_view body, int width) {
  if (static_cast<int>(body.size()) > width) {
    out.append(static_cast<std::size_t>(width), '*');
    return;
  }
  out.append(static_cast<std::size_t>(width) - body.size(), ' ');
  out.append(body);
}

// The digits of |value| x 10^decimals, rounded to a whole number (ties to
// even), with at most nine significant digits.
std::string scaled_digits(double value, bool single_precision, int decimals) {
  if (single_precision && decimals >= 0 && decimals <= 12) {
    // A float times 10^d (d <= 12) is exact in double precision, and
    // nearbyint rounds ties to even: one step gives the exact rounding.
    double scaled = std::nearbyint(std::fabs(value) * kPowersOfTen[decimals]);
    if (scaled < 1e9) {
      char buffer[16];
      auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(scaled)).ptr;
      return std::string(buffer, end);
    }
  }
  return round_decimal(exact_decimal(value), -decimals, kSignificantDigits);
}

void append_real(std::string& out, double value, bool single_precision, int width, int decimals) {
  if (std::isnan(value)) return pad_field(out, "NaN", width);
  if (std::isinf(value)) return pad_field(out, value < 0 ? "-Inf" : "Inf", width);
  std::string digits = scaled_digits(value, single_precision, decimals);
  bool negative = std::signbit(value) && digits != "0";
  std::size_t fraction = static_cast<std::size_t>(decimals);
  std::string body;
  if (negative) body += '-';
  if (digits.size() > fraction) {
    body.append(digits, 0, digits.size() - fraction);
  } else {
    // A magnitude below 1: "0" before the point when a column is free for it.
    int full = static_cast<int>(body.size()) + 1 + decimals;
    if (full + 1 <= width) body += '0';
    digits.insert(0, fraction - digits.size(), '0');
  }
  body += '.';
  body.append(digits, digits.size() - fraction, fraction);
  pad_field(out, body, width);
}

}  // namespace

void append_integer_field(std::string& out, std::int64_t value, int width) {
  char buffer[24];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  pad_field(out, std::string_view(buffer, static_cast<std::size_t>(end - buffer)), width);
}

void append_real_field(std::string& out, float value, int width, int decimals) {
  append_real(out, value, true, width, decimals);
}

void append_real_field(std::string& out, double value, int width, int decimals) {
  append_real(out, value, false, width, decimals);
}

void append_text_field(std::string& out, std::string_view value, int width) {
  auto w = static_cast<std::size_t>(width);
  if (w >= value.size()) {
    out.append(w - value.size(), ' ');
    out.append(value);
  } else {
    out.append(value.substr(0, w));
  }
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
  DecimalDigits exact = exact_decimal(magnitude);
  if (magnitude >= 0.1 && magnitude < 1e9) {
    int integer_digits = magnitude < 1 ? 0 : exact.exponent + 1;
    int decimals = kSignificantDigits - integer_digits;
    std::string digits = round_decimal(exact, -decimals, kSignificantDigits);
    if (value < 0) out += '-';
    auto fraction = static_cast<std::size_t>(decimals);
    if (digits.size() <= fraction) digits.insert(0, fraction - digits.size() + 1, '0');
    out.append(digits, 0, digits.size() - fraction);
    out += '.';
    out.append(digits, digits.size() - fraction, fraction);
    return;
  }
  int exponent = exact.digits.empty() ? 0 : exact.exponent;
  std::string digits = exact.digits.empty()
                           ? std::string(kSignificantDigits, '0')
                           : round_decimal(exact, exponent - (kSignificantDigits - 1), kSignificantDigits);
  if (digits.size() > static_cast<std::size_t>(kSignificantDigits)) {  // rounded up to a power of 10
    ++exponent;
    digits.resize(kSignificantDigits);
  }
  if (value < 0) out += '-';
  out += digits[0];
  out += '.';
  out.append(digits, 1, std::string::npos);
  out += 'E';
  out += exponent < 0 ? '-' : '+';
  int magnitude_exponent = exponent < 0 ? -exponent : exponent;
  if (magnitude_exponent < 10) out += '0';
  append_free_integer(out, magnitude_exponent);
}

}  // namespace herd
