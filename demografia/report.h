// The lines of demografia.res, in order:
//
//   the title, 36 hyphens and a blank line (free-form);
//   nineteen summary lines, the label in columns 1-45 and the value in 46-57:
//     (A45,I12) for counts, (A45,F12.d) for reals;
//   a blank line, the heading and one row per birth year with animals:
//     (3X,I4,I10,F10.4,F12.4,F12.6)  year, animals, mean F, mean t, mean dF;
//   a blank line, the heading and the five pathways of the generation
//   interval: (A12,I8,F12.2)  pathway, ages gathered, mean age;
//   a blank line, the heading and the first 20 chosen ancestors:
//     (I4,2X,A11,2X,I4,2X,A1,3F12.6,2X,A8,1X,A11)  order, tattoo, birth year,
//     sex, q, p, cumulated p; a real animal's line ends after the cumulated p,
//     a phantom's ("desconocido", year 0, blank sex) ends with "padre de" or
//     "madre de" and the tattoo of the animal whose parent it stands for.
//
// Labels are left-aligned in their columns, in Windows-1252 with their
// accents. A figure that is not defined is written as " no definido" in its
// field. The screen shows the same nineteen summary lines.
#pragma once

#include <string>
#include <vector>

#include "demografia/demographic_summary.h"

namespace demografia {

inline constexpr const char* kUndefined = " no definido";

std::vector<std::string> summary_lines(const DemographicSummary& summary);
std::vector<std::string> report_lines(const DemographicSummary& summary);

}  // namespace demografia
