// The spelling of the evaluation's figures: fixed-column fields of the report
// (never asterisks: a field too narrow for its value grows), the decimal
// comma of the sheet, and a power-of-ten form for the tiny residual.
#pragma once

#include <string>

namespace evaluacion {

// Fw.d, widened to the value's own length when w is too narrow.
std::string fixed(double value, int width, int decimals);
// The value with `decimals` decimals and a decimal comma, no blanks ("1000"
// with none).
std::string with_comma(double value, int decimals);
// d.dddE±xx, in `width` characters.
std::string scientific(double value, int width);

}  // namespace evaluacion
