// Numbers as Spanish staff read them: a decimal comma where the data files'
// fixed columns hold a point (a report's figure on a page or in a spreadsheet
// cell: "0,45834"), and the two digits of a day, a month or a year of a date
// ("05/03/2021", "19 o 20" + "05"); and a number staff type at a prompt with
// a decimal point or a decimal comma ("0,25", "0.25", "1").
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace herd {

// `text` with every decimal point as a decimal comma.
inline std::string with_decimal_comma(std::string text) {
  for (char& c : text) {
    if (c == '.') c = ',';
  }
  return text;
}

// 0 to 9 with a zero before them ("05"); other values as they are.
inline std::string two_digits(std::int64_t value) {
  std::string text = std::to_string(value);
  if (value >= 0 && value < 10) text.insert(text.begin(), '0');
  return text;
}

// The value of a number typed with digits and at most one decimal point or
// comma, nothing else ("1", "0,5", "0.25", ",5"); nothing for any other text.
inline std::optional<double> typed_decimal(std::string_view typed) {
  std::string number(typed);
  bool point = false;
  bool digit = false;
  for (char& c : number) {
    if (c == ',') c = '.';
    if (c == '.') {
      if (point) return std::nullopt;
      point = true;
    } else if (c >= '0' && c <= '9') {
      digit = true;
    } else {
      return std::nullopt;
    }
  }
  if (!digit) return std::nullopt;
  double value = 0.0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
  return value;
}

}  // namespace herd
