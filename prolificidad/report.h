// infopar.res: the summary of the sows in production, the ranked sows and the
// ranked boars, each section as its lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/free_line.h"
#include "common/record_format.h"
#include "prolificidad/boar_index.h"
#include "prolificidad/sow_index.h"
#include "prolificidad/sow_table.h"

namespace prolificidad {

using herd::Lines;

inline constexpr std::string_view kReportFile = "infopar.res";

// " Numero medio de destetados   " and M.
inline constexpr herd::RecordFormat kMeanLayout{"(A30,F5.2)"};
// crotal, tatuaje, INDICE, PREC, Med.dest, No.part, Sum.des, Alta/Desc.
inline constexpr herd::RecordFormat kSowRowLayout{"(A15,A15,F5.2,F6.2,F10.2,4X,I6,4X,F5.1,A6)"};
// Macho, INDICE, PREC., Med.destet., No.hijas, No.part.
inline constexpr herd::RecordFormat kBoarRowLayout{"(A15,F7.2,F5.2,3X,F6.2,11X,I4,I8)"};

std::string sow_row(const Sow& sow);
std::string boar_row(const Boar& boar);

// The headings, the population figures and one row per active sow in the
// order of `sows`.
Lines sow_section_lines(const SowPopulation& population, const std::vector<Sow>& sows);
Lines boar_heading_lines();
// One row per boar in the order of `boars`.
Lines boar_row_lines(const std::vector<Boar>& boars);

}  // namespace prolificidad
