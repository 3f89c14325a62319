/*
 * Spells the heading and the rows of the sheet, nine fields each, through herd::CsvLine. Both
 * functions list the columns in the same order, and the sheet's reader compares the heading whole
 * and takes fields by position, so a change of columns must be made in all three places.
 */
#include "evaluation_sheet/sheet_line.h"

#include "common/code_page_text.h"
#include "common/csv_line.h"
#include "common/number_format.h"
#include "common/spanish_numbers.h"

namespace evaluation_sheet {
namespace {

constexpr int kWidest = 40;

// For a text of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the result
// is empty.
std::string without_trailing_blanks(const std::string& text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

}  // namespace

std::string heading_line() {
  return herd::CsvLine()
      .text("Animal")
      .text("Crotal")
      .text("Sexo")
      .text("Nacimiento")
      .text("Activo")
      .text("Partos")
      .text("VG")
      .text("Precisión"_cp)
      .text("EP")
      .str();
}

std::string six_decimals(double value) { return with_decimal_comma(value, kDecimals); }

std::string with_decimal_comma(double value, int decimals) {
  std::string spelled;
  herd::append_real_field(spelled, value, kWidest, decimals);
  // The number is right-aligned in its 40 columns, so the padding before it has to go.
  spelled.erase(0, spelled.find_first_not_of(' '));
  return herd::with_decimal_comma(spelled);
}

std::string sheet_line(const SheetRow& row) {
  herd::CsvLine line;
  line.text(without_trailing_blanks(row.tattoo)).text(without_trailing_blanks(row.crotal));
  // A blank sex becomes an empty field.
  line.text(row.sex == ' ' ? std::string() : std::string(1, row.sex)).value(row.birth);
  line.text(row.active ? "Sí"_cp : "No").value(std::to_string(row.records));
  line.value(six_decimals(row.breeding_value)).value(six_decimals(row.accuracy));
  if (row.permanent) {
    line.value(six_decimals(*row.permanent));
  } else {
    line.empty();
  }
  return line.str();
}

}  // namespace evaluation_sheet
