// The lines of cubriciones.res and cubriciones.csv.
//
// cubriciones.res, in order:
//   the title, its underline, a blank line and who takes part (free-form);
//   nine summary lines, the label in columns 1-45 and the value in 46-57:
//     (A45,I12) for counts, (A45,F12.6) for coefficients, " no definido"
//     in the value's columns when there is nothing to measure;
//   the planned matings in sow code order (then boar code order):
//     (1X,A11,2X,A6,4X,A11,2X,A6,F12.6,A11)  sow tattoo and crotal, boar
//     tattoo and crotal, fxy, and the grade of the mating evaluation;
//   one row per boar in code order:
//     (1X,A11,I12,I10,F12.6)  tattoo, sows planned, his limit, mean fxy;
//   the sows left short of their matings:
//     (1X,A11,2X,A6,I10,I14)  tattoo, crotal, matings asked, planned;
//   with cubriciones.txt, its lines that were not used (lists/unused_line.h),
//   and whether it is current (list_currency.h).
//
// cubriciones.csv (common/csv_line.h): a header line, then one line per
// planned mating in the same order, fields separated by ";", tattoos and
// crotals without trailing blanks and kept as text when the sheet is opened
// (a crotal 012345 keeps its zero), fxy with six decimals and a decimal comma.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kinship/animal_table.h"
#include "cubriciones/season_plan.h"

namespace cubriciones {

inline constexpr std::string_view kCsvHeader[] = {"Cerda", "Crotal cerda", "Verraco", "Crotal verraco",
                                                  "Consanguinidad camada"};

std::vector<std::string> summary_lines(const SeasonPlan& plan);
std::vector<std::string> report_lines(const SeasonPlan& plan, const kinship::AnimalTable& table);
std::vector<std::string> csv_lines(const SeasonPlan& plan, const kinship::AnimalTable& table);

// Who takes part, as the report's first line says it (free-form).
std::string who_takes_part(const Participants& participants);

}  // namespace cubriciones
