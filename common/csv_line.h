// One line of a CSV file (a file for spreadsheets) of the suite, as a Spanish
// spreadsheet opens it by double-click, with the options it ships with: fields
// separated by ";", numbers with a decimal comma.
//
// LibreOffice Calc's import, as installed, splits fields at ";", "," and a
// tab, and evaluates no formula; Excel splits at the list separator (";" in
// Spain). So a field holding ";", ",", a tab, a double quote, a carriage
// return or a line feed is enclosed in double quotes, each double quote inside
// doubled (a quoted number stays a number in both: "0,125000").
//
// A text field stays the same text in the sheet: one that a spreadsheet would
// read as something else (digits, whose leading zeros it drops: a crotal
// 012345; a text with digits and "-", "/", ":", "." or "," or blanks, which
// may become a date or a number; a leading sign, "=" or "@", a formula;
// VERDADERO, FALSO, TRUE or FALSE; blanks at either end) is written after a
// tab, inside quotes: neither Calc nor Excel reads a number, a date or a
// formula in a text that starts with a tab, and the tab does not show, so the
// cell shows 012345 with its zero:
//
//   herd::CsvLine().text("ES000000001").text("012345").real(0.013191f, 6).str()
//   gives  ES000000001;"<tab>012345";"0,013191"
#pragma once

#include <string>
#include <string_view>

namespace herd {

class CsvLine {
 public:
  CsvLine& text(std::string_view value);
  // The value with `decimals` decimals (as F format writes it) and a comma.
  CsvLine& real(float value, int decimals);
  // A value already spelled as the sheet is to read it (a number with a
  // decimal comma, a date dd/mm/aaaa), quoted only where it must be.
  CsvLine& value(std::string_view spelled);
  // An empty field.
  CsvLine& empty() { return value({}); }

  // The finished line, without a line terminator.
  const std::string& str() const { return line_; }

 private:
  void field(std::string_view value);

  std::string line_;
  bool first_ = true;
};

// Whether a spreadsheet opening the file would read the text as that same
// text (see above).
bool reads_as_text(std::string_view text);

}  // namespace herd
