// The lines of demografia.res, in order:
//
//   the title, 36 hyphens and a blank line (free-form);
//   thirteen summary lines, the label in columns 1-45 and the value in 46-57:
//     (A45,I12) for counts, (A45,F12.d) for reals;
//   a blank line, the heading and one row per birth year with animals:
//     (3X,I4,I10,F10.4,F12.4,F12.6)  year, animals, mean F, mean t, mean dF;
//   a blank line, the heading and the five pathways of the generation
//   interval: (A12,I8,F12.2)  pathway, ages gathered, mean age.
//
// Labels are left-aligned in their columns. A figure that is not defined is
// written as " no definido" in its field. The screen shows the same thirteen
// summary lines.
#pragma once

#include <string>
#include <vector>

#include "demographic_summary.h"

namespace demografia {

inline constexpr const char* kUndefined = " no definido";

std::vector<std::string> summary_lines(const DemographicSummary& summary);
std::vector<std::string> report_lines(const DemographicSummary& summary);

}  // namespace demografia
