/*
 * Spells doubles as text in three forms. fixed and scientific both go through trimmed_field, which
 * writes into a wide field and drops the leading blanks; they then pad on the left to the asked
 * width, or return the text at its own length. with_comma takes its text from the sheet's
 * formatter instead and adds no padding.
 */
#include "evaluacion/figures.h"

#include <cmath>

#include "common/number_format.h"
#include "evaluation_sheet/sheet_line.h"

namespace evaluacion {
namespace {

constexpr int kWidest = 40;

std::string trimmed_field(double value, int decimals) {
  std::string field;
  herd::append_real_field(field, value, kWidest, decimals);
  return field.substr(field.find_first_not_of(' '));
}

}  // namespace

std::string fixed(double value, int width, int decimals) {
  std::string spelled = trimmed_field(value, decimals);
  if (static_cast<int>(spelled.size()) >= width) return spelled;
  return std::string(width - spelled.size(), ' ') + spelled;
}

std::string with_comma(double value, int decimals) {
  std::string spelled = evaluation_sheet::with_decimal_comma(value, decimals);
  if (decimals == 0 && !spelled.empty() && spelled.back() == ',') spelled.pop_back();  // F format's "1000."
  return spelled;
}

// 0.00025 has log10 −3.6, so the floor gives exponent −4, mantissa 2.5 and "2.500E-04".
std::string scientific(double value, int width) {
  int exponent = 0;
  double mantissa = value;
  // Zero has no logarithm; it keeps exponent 0.
  if (value != 0 && std::isfinite(value)) {
    exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    mantissa = value / std::pow(10.0, exponent);
    if (std::fabs(mantissa) >= 9.9995) {  // rounds up to 10.000
      mantissa /= 10;
      ++exponent;
    }
  }
  std::string spelled = trimmed_field(mantissa, 3) + (exponent < 0 ? "E-" : "E+");
  const int shown = exponent < 0 ? -exponent : exponent;
  if (shown < 10) spelled += '0';
  spelled += std::to_string(shown);
  if (static_cast<int>(spelled.size()) >= width) return spelled;
  return std::string(width - spelled.size(), ' ') + spelled;
}

}  // namespace evaluacion
