// The summary lines of a report (demografia.res, cubriciones.res): the label
// left-aligned in columns 1-45 and the value in columns 46-57, (A45,I12) for
// a count and (A45,F12.d) for a real, or " no definido" in the value's
// columns for a figure that is not defined (there is nothing to measure).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace herd {

inline constexpr std::string_view kNotDefined = " no definido";

// The text followed by blanks up to `width` characters (a longer text as it is).
std::string left_aligned(std::string_view text, int width);

std::string summary_line(std::string_view label, long long count);
// `decimals` from 0 to 9; no value: " no definido".
std::string summary_line(std::string_view label, std::optional<double> value, int decimals);
std::string summary_line_not_defined(std::string_view label);

}  // namespace herd
