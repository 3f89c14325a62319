#include "common/csv_line.h"

#include <array>
#include <cctype>

#include "common/blanks.h"
#include "common/number_format.h"
#include "common/spanish_numbers.h"

namespace herd {

namespace {

bool is_ascii_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool same_letters(std::string_view text, std::string_view upper) {
  if (text.size() != upper.size()) return false;
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (std::toupper(static_cast<unsigned char>(text[k])) != static_cast<unsigned char>(upper[k])) return false;
  }
  return true;
}

// The text after a tab: a spreadsheet takes it as text as it stands.
std::string after_a_tab(std::string_view text) {
  std::string kept = "\t";
  kept += text;
  return kept;
}

}  // namespace

bool reads_as_text(std::string_view text) {
  if (text.empty()) return true;
  if (!is_ascii_letter(text.front()) || text.back() == ' ') return false;
  bool digit = false;
  bool joiner = false;  // what joins the parts of a date, a time or a number
  for (char c : text) {
    digit = digit || is_digit(c);
    joiner = joiner || c == '-' || c == '/' || c == ':' || c == '.' || c == ',' || c == ' ' || c == '\t';
  }
  // ES000000001 has digits but no joiner and passes; MAR-12 has both and fails.
  if (digit && joiner) return false;
  constexpr std::array<std::string_view, 4> kTruthValues = {"VERDADERO", "FALSO", "TRUE", "FALSE"};
  for (std::string_view word : kTruthValues) {
    if (same_letters(text, word)) return false;
  }
  return true;
}

CsvLine& CsvLine::text(std::string_view value) {
  if (reads_as_text(value)) {
    field(value);
  } else {
    field(after_a_tab(value));
  }
  return *this;
}

CsvLine& CsvLine::real(float value, int decimals) {
  // Wide enough for any value of F format; the blanks before it are dropped.
  std::string spelled;
  append_real_field(spelled, value, 48 + decimals, decimals);
  field(with_decimal_comma(without_surrounding_blanks(spelled)));
  return *this;
}

CsvLine& CsvLine::value(std::string_view spelled) {
  field(spelled);
  return *this;
}

void CsvLine::field(std::string_view value) {
  if (!first_) line_ += ';';
  first_ = false;
  if (value.find_first_of(";,\t\"\r\n") == std::string_view::npos) {
    line_ += value;
    return;
  }
  line_ += '"';
  for (char c : value) {
    line_ += c;
    if (c == '"') line_ += '"';
  }
  line_ += '"';
}

}  // namespace herd
