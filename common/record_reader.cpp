#include "common/record_reader.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>

#include "common/code_page_text.h"
#include "common/fatal_error.h"

namespace herd {
namespace {

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool decode_integer(std::string_view field, std::int64_t low, std::int64_t high, std::int64_t& value,
                    std::string_view* fault) {
  bool negative = false;
  bool significant = false;
  // Magnitude up to 2^63 fits an unsigned 64-bit number; stop before it wraps.
  std::uint64_t magnitude = 0;
  constexpr std::uint64_t kLimit = std::uint64_t{1} << 63;
  for (char c : field) {
    if (c == ' ') continue;
    if (!significant && (c == '+' || c == '-' || c == '0')) {
      if (c == '-') negative = true;
      continue;
    }
    if (!is_digit(c)) {
      if (fault) *fault = "carácter no válido en un campo entero"_cp;
      return false;
    }
    significant = true;
    auto digit = static_cast<std::uint64_t>(c - '0');
    if (magnitude > (kLimit - digit) / 10) {
      if (fault) *fault = "número demasiado grande para su variable"_cp;
      return false;
    }
    magnitude = magnitude * 10 + digit;
  }
  bool fits = negative ? magnitude <= static_cast<std::uint64_t>(-(low + 1)) + 1
                       : magnitude <= static_cast<std::uint64_t>(high);
  if (!fits) {
    if (fault) *fault = "número demasiado grande para su variable"_cp;
    return false;
  }
  value = negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
  return true;
}

namespace {

// A real field taken apart: value = +-mantissa x 10^(exponent - fraction_digits).
struct RealText {
  bool negative = false;
  bool has_point = false;
  bool has_sign = false;
  bool has_digit = false;
  std::string mantissa;  // significant digits, without the point
  std::int64_t fraction_digits = 0;
  std::int64_t exponent = 0;
};

// Beyond this magnitude an exponent puts any field's value (a field is far
// shorter) out of single-precision range, so larger ones are held at it.
constexpr std::int64_t kExponentCap = 100000000;

// Sign, digits and point; returns where the exponent (if any) starts.
std::size_t split_mantissa(std::string_view field, RealText& real) {
  bool started = false;
  std::size_t i = 0;
  for (; i < field.size(); ++i) {
    char c = field[i];
    if (c == ' ') continue;
    if ((c == '+' || c == '-') && !started) {
      real.has_sign = true;
      real.negative = c == '-';
    } else if (is_digit(c)) {
      real.has_digit = true;
      if (!real.mantissa.empty() || c != '0') real.mantissa += c;
      if (real.has_point) ++real.fraction_digits;
    } else if (c == '.' && !real.has_point) {
      real.has_point = true;
    } else {
      break;
    }
    started = true;
  }
  return i;
}

// The exponent after its letter, or from its sign: one optional sign, then at
// least one digit, blanks anywhere. False when it is not such an integer.
bool split_exponent(std::string_view text, std::int64_t& exponent) {
  bool negative = false;
  bool signed_already = false;
  bool has_digit = false;
  std::int64_t magnitude = 0;
  for (char c : text) {
    if (c == ' ') continue;
    if ((c == '+' || c == '-') && !signed_already && !has_digit) {
      signed_already = true;
      negative = c == '-';
    } else if (is_digit(c)) {
      has_digit = true;
      magnitude = std::min(magnitude * 10 + (c - '0'), kExponentCap);
    } else {
      return false;
    }
  }
  exponent = negative ? -magnitude : magnitude;
  return has_digit;
}

// The whole field; nullptr when it is valid, else the kind of fault. A field
// of only blanks is zero; a sign or a point needs digits.
const char* split_real(std::string_view field, RealText& real) {
  std::size_t i = split_mantissa(field, real);
  if (i == field.size()) {
    return (real.has_point || real.has_sign) && !real.has_digit ? "carácter no válido en un campo real"_cp : nullptr;
  }
  char c = field[i];
  bool letter = c == 'E' || c == 'e' || c == 'D' || c == 'd' || c == 'Q' || c == 'q';
  if (!real.has_digit || (!letter && c != '+' && c != '-')) return "carácter no válido en un campo real"_cp;
  if (letter) ++i;
  if (!split_exponent(field.substr(i), real.exponent)) return "exponente no válido en un campo real"_cp;
  return nullptr;
}

// The single-precision value nearest to the decimal value. A value beyond the
// largest single-precision number reads as infinity and one below half the
// smallest as zero, as rounding to the nearest gives: neither is a field error.
const char* real_value(const RealText& real, float& value) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  float magnitude = 0;
  if (!real.mantissa.empty()) {
    std::int64_t scale = real.exponent - real.fraction_digits;
    // The place of the first significant digit: 10^leading <= value < 10^(leading + 1).
    std::int64_t leading = scale + static_cast<std::int64_t>(real.mantissa.size()) - 1;
    if (leading > 39) {
      magnitude = kInfinity;
    } else if (leading >= -46) {
      std::string text = real.mantissa + "e" + std::to_string(scale);
      auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
      if (error == std::errc::result_out_of_range) {
        magnitude = leading >= 0 ? kInfinity : 0.0f;
      } else if (error != std::errc() || end != text.data() + text.size()) {
        return "carácter no válido en un campo real"_cp;
      }
    }
  }
  value = real.negative ? -magnitude : magnitude;
  return nullptr;
}

}  // namespace

bool decode_real(std::string_view field, int decimals, float& value, std::string_view* fault) {
  RealText real;
  const char* problem = split_real(field, real);
  if (problem == nullptr) {
    if (!real.has_point) real.fraction_digits = decimals;  // the last d digits are the fraction
    problem = real_value(real, value);
  }
  if (problem != nullptr && fault != nullptr) *fault = problem;
  return problem == nullptr;
}

RecordReader::RecordReader(const RecordFormat& format, std::string_view line, std::string_view file_name,
                           long line_number)
    : format_(format), line_(line), file_name_(file_name), line_number_(line_number) {}

std::string_view RecordReader::next_field(FieldKind kind, const FieldDescriptor** descriptor) {
  while (next_descriptor_ < format_.size() && !format_[next_descriptor_].takes_value()) {
    column_ += format_[next_descriptor_++].width;
  }
  if (next_descriptor_ == format_.size()) throw std::logic_error("record layout has no further field");
  const FieldDescriptor& field = format_[next_descriptor_++];
  if (field.kind != kind) throw std::logic_error("record layout field of another kind");
  *descriptor = &field;
  auto start = static_cast<std::size_t>(column_);
  column_ += field.width;
  if (start >= line_.size()) return {};
  return line_.substr(start, static_cast<std::size_t>(field.width));
}

std::string RecordReader::text(int length) {
  const FieldDescriptor* field = nullptr;
  std::string_view present = next_field(FieldKind::text, &field);
  std::string padded(present);
  padded.resize(static_cast<std::size_t>(field->width), ' ');
  auto wanted = static_cast<std::size_t>(length);
  if (padded.size() >= wanted) return padded.substr(padded.size() - wanted);
  padded.resize(wanted, ' ');
  return padded;
}

std::int64_t RecordReader::integer(std::int64_t low, std::int64_t high) {
  const FieldDescriptor* field = nullptr;
  std::string_view present = next_field(FieldKind::integer, &field);
  std::int64_t value = 0;
  std::string_view fault;
  if (!decode_integer(present, low, high, value, &fault)) field_error(fault);
  return value;
}

std::int32_t RecordReader::int32() {
  return static_cast<std::int32_t>(
      integer(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::int64_t RecordReader::int64() {
  return integer(std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
}

float RecordReader::real() {
  const FieldDescriptor* field = nullptr;
  std::string_view present = next_field(FieldKind::real, &field);
  float value = 0;
  std::string_view fault;
  if (!decode_real(present, field->decimals, value, &fault)) field_error(fault);
  return value;
}

void RecordReader::field_error(std::string_view what) const {
  const FieldDescriptor& field = format_[next_descriptor_ - 1];
  int first = column_ - field.width + 1;
  throw FatalError("Error de lectura en el fichero " + std::string(file_name_) + ", línea "_cp +
                   std::to_string(line_number_) + ", columnas " + std::to_string(first) + "-" +
                   std::to_string(column_) + ": " + std::string(what));
}

}  // namespace herd
