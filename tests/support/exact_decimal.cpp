/*
 * Works out the exact decimal digits of a binary floating-point value and rounds them as text, so
 * that no floating-point rounding enters the result. The value is split into an integer and a
 * power of two, which big-integer multiplication turns into decimal digits. The rounding step then
 * cuts those digits at a decimal place, and the two spelling functions set the sign, point and
 * exponent around what it returns.
 */
#include "tests/support/exact_decimal.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace herd::testing {
namespace {

constexpr int kSignificantDigits = 9;

// A non-negative big integer in base 10^9, least significant limb first.
class BigDecimal {
 public:
  // The loop body runs at least once, so even 0 stores a limb and str() can rely on a last limb
  // being there.
  explicit BigDecimal(std::uint64_t value) {
    do {
      limbs_.push_back(static_cast<std::uint32_t>(value % kBase));
      value /= kBase;
    } while (value != 0);
  }

  void multiply(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (auto& limb : limbs_) {
      // Cannot overflow: a limb is below 10^9 and the factor below 2^32, so the product with its
      // carry stays under 2^63.
      std::uint64_t product = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(product % kBase);
      carry = product / kBase;
    }
    while (carry != 0) {
      limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
      carry /= kBase;
    }
  }

  // Multiplies by base^count in large steps. The chunk must equal base^chunk_count and fit in 32
  // bits; then the leftover power, being smaller, fits too.
  void multiply_power(std::uint32_t base, int count, std::uint32_t chunk, int chunk_count) {
    for (; count >= chunk_count; count -= chunk_count) multiply(chunk);
    std::uint32_t rest = 1;
    for (; count > 0; --count) rest *= base;
    if (rest != 1) multiply(rest);
  }

  std::string str() const {
    std::string out = std::to_string(limbs_.back());
    for (std::size_t i = limbs_.size() - 1; i-- > 0;) {
      std::string part = std::to_string(limbs_[i]);
      // Lower limbs need their leading zeros: limbs 5 and 1 spell 1000000005, not 15.
      out.append(9 - part.size(), '0');
      out += part;
    }
    return out;
  }

 private:
  static constexpr std::uint32_t kBase = 1000000000;
  std::vector<std::uint32_t> limbs_;
};

}  // namespace

DecimalDigits exact_decimal(double magnitude) {
  DecimalDigits result;
  magnitude = std::fabs(magnitude);
  if (magnitude == 0) return result;
  int binary_exponent = 0;
  double fraction = std::frexp(magnitude, &binary_exponent);
  // The fraction lies in [0.5, 1) and a double carries 53 significant bits, so scaling by 2^53
  // gives a whole number and the cast loses nothing.
  auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  binary_exponent -= 53;
  // Dropping factors of two keeps the later multiplication small. The loop ends because zero has
  // already returned.
  while ((mantissa & 1) == 0) {
    mantissa >>= 1;
    ++binary_exponent;
  }
  BigDecimal number(mantissa);
  int shift = 0;  // value = number x 10^-shift
  if (binary_exponent >= 0) {
    number.multiply_power(2, binary_exponent, 1u << 29, 29);
  } else {
    shift = -binary_exponent;
    // Dividing by 2^k equals multiplying by 5^k and dividing by 10^k. For 0.75 the mantissa is 3
    // and k is 2, so the number becomes 75 with shift 2.
    number.multiply_power(5, shift, 1220703125u, 13);
  }
  result.digits = number.str();
  // Has to be taken before trailing zeros are dropped, since it counts all the digits. For 0.75 it
  // is 2 - 1 - 2 = -1.
  result.exponent = static_cast<int>(result.digits.size()) - 1 - shift;
  while (result.digits.size() > 1 && result.digits.back() == '0') result.digits.pop_back();
  return result;
}

namespace {

bool rounds_up(const std::string& digits, int kept) {
  // `kept` digits are kept (kept may be 0 or negative: all digits dropped).
  if (kept < 0) return false;  // the value is below a tenth of the unit
  if (kept >= static_cast<int>(digits.size())) return false;
  char next = digits[static_cast<std::size_t>(kept)];
  if (next != '5') return next > '5';
  // After a 5, a later nonzero digit puts the value above the half; otherwise it is an exact tie.
  for (std::size_t i = static_cast<std::size_t>(kept) + 1; i < digits.size(); ++i) {
    if (digits[i] != '0') return true;
  }
  // A tie goes to the even neighbour: 2.5 stays 2 and 3.5 becomes 4. With no digit kept the last
  // one counts as 0, so 0.5 goes down.
  int last = kept == 0 ? 0 : digits[static_cast<std::size_t>(kept) - 1] - '0';
  return last % 2 == 1;
}

void increment(std::string& number) {
  for (std::size_t i = number.size(); i-- > 0;) {
    if (number[i] != '9') {
      ++number[i];
      return;
    }
    number[i] = '0';
  }
  // Reached only when all digits were 9 and are now 0, so 999 becomes 1000, one digit longer.
  number = '1' + number;
}

}  // namespace

std::string round_decimal(const DecimalDigits& value, int place, int max_significant) {
  if (value.digits.empty()) return "0";
  // Digit i of `digits` stands at the place exponent - i.
  int kept = value.exponent - place + 1;
  int zeros = 0;  // places between the last kept digit and `place`
  if (kept > max_significant) {
    // For 123456789012 at place 0 with nine digits allowed, kept falls from 12 to 9 and three
    // zeros are added back at the end.
    zeros = kept - max_significant;
    kept = max_significant;
  }
  std::string number;
  if (kept > 0) {
    number = value.digits.substr(0, static_cast<std::size_t>(kept));
    // Pads an expansion that ends before the place: 0.5 at place -2 gives "50".
    number.resize(static_cast<std::size_t>(kept), '0');
  }
  if (rounds_up(value.digits, kept)) {
    // Gives the carry a digit to land on when none was kept: 0.75 at place 0 becomes "1".
    if (number.empty()) number.push_back('0');
    increment(number);
  }
  if (number.empty()) return "0";
  std::size_t first = number.find_first_not_of('0');
  if (first == std::string::npos) return "0";
  number.erase(0, first);
  number.append(static_cast<std::size_t>(zeros), '0');
  return number;
}

std::string reference_fixed(double value, int decimals) {
  std::string digits = round_decimal(exact_decimal(value), -decimals, kSignificantDigits);
  auto fraction = static_cast<std::size_t>(decimals);
  // Leaves at least one digit before the point: 0.0625 with two decimals rounds to "6", is padded
  // to "006" and reads 0.06.
  if (digits.size() <= fraction) digits.insert(0, fraction + 1 - digits.size(), '0');
  std::string body = std::signbit(value) && digits.find_first_not_of('0') != std::string::npos ? "-" : "";
  return body + digits.substr(0, digits.size() - fraction) + "." + digits.substr(digits.size() - fraction);
}

std::string reference_free_real(float value) {
  std::string out;
  double magnitude = std::fabs(static_cast<double>(value));
  DecimalDigits exact = exact_decimal(magnitude);
  if (magnitude >= 0.1 && magnitude < 1e9) {
    // Below 1 the zero before the point is not counted as significant, so 0.5 shows nine decimals
    // while 12.5 shows seven.
    int integer_digits = magnitude < 1 ? 0 : exact.exponent + 1;
    int decimals = kSignificantDigits - integer_digits;
    std::string digits = round_decimal(exact, -decimals, kSignificantDigits);
    if (value < 0) out += '-';
    auto fraction = static_cast<std::size_t>(decimals);
    if (digits.size() <= fraction) digits.insert(0, fraction - digits.size() + 1, '0');
    out.append(digits, 0, digits.size() - fraction);
    out += '.';
    out.append(digits, digits.size() - fraction, fraction);
    return out;
  }
  int exponent = exact.digits.empty() ? 0 : exact.exponent;
  std::string digits = exact.digits.empty()
                           ? std::string(kSignificantDigits, '0')
                           : round_decimal(exact, exponent - (kSignificantDigits - 1), kSignificantDigits);
  if (digits.size() > static_cast<std::size_t>(kSignificantDigits)) {  // rounded up to a power of 10
    ++exponent;
    // The digits are now a 1 followed by zeros, so cutting the last one loses nothing once the
    // exponent has gone up.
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
  out += std::to_string(magnitude_exponent);
  return out;
}

}  // namespace herd::testing
