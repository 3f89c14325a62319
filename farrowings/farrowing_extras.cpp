/*
 * Cuts the optional fields out of a line's tail by fixed offsets and checks each on its own, so a
 * bad date does not cost the herd or the parity. extras_line writes the same layout back.
 */
#include "farrowings/farrowing_extras.h"

#include <cstdio>

namespace farrowings {
namespace {

// Offsets count from column 84 as 0: column 107 is 107 - 84 = 23.
constexpr std::size_t kDateStart = 1;  // column 85
constexpr std::size_t kDateLength = 10;
constexpr std::size_t kHerdStart = 12;  // column 96
constexpr std::size_t kHerdLength = 10;
constexpr std::size_t kParityStart = 23;  // column 107
constexpr std::size_t kParityLength = 2;

// Pads whatever the line lacks with blanks, so the result has exactly `length` characters even
// when the line ends before the field.
std::string field(std::string_view extras, std::size_t start, std::size_t length) {
  std::string text = start < extras.size() ? std::string(extras.substr(start, length)) : std::string();
  text.resize(length, ' ');
  return text;
}

bool digits(std::string_view text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return !text.empty();
}

// Expects digits only; the fields here have at most 4, so the value cannot overflow.
std::int32_t number(std::string_view text) {
  std::int32_t value = 0;
  for (char c : text) value = value * 10 + (c - '0');
  return value;
}

bool is_leap(std::int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12, since it indexes the table; read_date checks it first.
std::int32_t days_in_month(std::int32_t month, std::int32_t year) {
  static constexpr std::int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && is_leap(year) ? 29 : kDays[month - 1];
}

// I2: right-aligned digits, a leading blank allowed.
std::optional<std::int32_t> read_parity(std::string_view text) {
  // " 7" and "07" both give 7, while "7 " and two blanks fail the digit test.
  std::string_view spelled = text.front() == ' ' ? text.substr(1) : text;
  if (!digits(spelled)) return std::nullopt;
  std::int32_t parity = number(spelled);
  if (parity < 1) return std::nullopt;
  return parity;
}

}  // namespace

std::optional<FarrowingDate> read_date(std::string_view text) {
  // The length is tested first, so that positions 2 and 5 exist.
  if (text.size() != kDateLength || text[2] != '/' || text[5] != '/') return std::nullopt;
  std::string_view day = text.substr(0, 2), month = text.substr(3, 2), year = text.substr(6, 4);
  if (!digits(day) || !digits(month) || !digits(year)) return std::nullopt;
  FarrowingDate date{number(day), number(month), number(year)};
  if (date.year < 1 || date.month < 1 || date.month > 12) return std::nullopt;
  if (date.day < 1 || date.day > days_in_month(date.month, date.year)) return std::nullopt;
  return date;
}

FarrowingExtras read_extras(std::string_view extras) {
  FarrowingExtras read;
  read.date = read_date(field(extras, kDateStart, kDateLength));
  read.herd = field(extras, kHerdStart, kHerdLength);
  read.parity = read_parity(field(extras, kParityStart, kParityLength));
  return read;
}

std::string extras_line(const FarrowingDate& date, std::string_view herd, std::int32_t parity) {
  char text[32];
  std::snprintf(text, sizeof text, " %02d/%02d/%04d ", static_cast<int>(date.day), static_cast<int>(date.month),
                static_cast<int>(date.year));
  // The herd is cut or padded to 10 characters to keep the parity in columns 107-108.
  std::string line = text + field(herd, 0, kHerdLength);
  std::snprintf(text, sizeof text, " %2d", static_cast<int>(parity));
  return line + text;
}

}  // namespace farrowings
