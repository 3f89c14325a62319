// Numbers as Spanish staff read them: a decimal comma where the data files'
// fixed columns hold a point (a report's figure on a page or in a spreadsheet
// cell: "0,45834"), and the two digits of a day, a month or a year of a date
// ("05/03/2021", "19 o 20" + "05").
#pragma once

#include <cstdint>
#include <string>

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

}  // namespace herd
