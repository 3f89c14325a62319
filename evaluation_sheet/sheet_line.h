// One line of evaluacion.csv, the genetic evaluation for spreadsheets
// (Windows-1252, CR LF, the suite's CSV writer):
//
//   Animal;Crotal;Sexo;Nacimiento;Activo;Partos;VG;Precisión;EP
//
// one row for every animal of genea.txt and every sow that genea.txt lacks:
// the tattoo without its trailing blanks, the sow's crotal (empty for an
// animal without records), the sex, the birth date dd/mm/aaaa (empty when
// unknown), "Sí" or "No", the records, the EBV, its accuracy and the sow's
// permanent environment, each with exactly 6 decimals and a decimal comma
// (EP empty without records).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace evaluation_sheet {

inline constexpr std::string_view kSheetFile = "evaluacion.csv";
inline constexpr int kDecimals = 6;

struct SheetRow {
  std::string tattoo;  // as in genea.txt, trailing blanks dropped when written
  std::string crotal;
  char sex = ' ';
  std::string birth;  // dd/mm/aaaa or empty
  bool active = false;
  std::int32_t records = 0;
  double breeding_value = 0;
  double accuracy = 0;
  std::optional<double> permanent;
};

std::string heading_line();
std::string sheet_line(const SheetRow& row);

// The value with 6 decimals and a decimal comma ("-0,123457").
std::string six_decimals(double value);
// The same with `decimals` decimals, for a page or a report that shows the sheet's figures
// (with 0 the point of the F format stays, as a comma).
std::string with_decimal_comma(double value, int decimals);

}  // namespace evaluation_sheet
