// infopar.res: the summary of the sows in production, the ranked sows and the
// ranked boars.
#pragma once

#include <string>
#include <vector>

#include "boar_index.h"
#include "output_file.h"
#include "record_format.h"
#include "sow_index.h"
#include "sow_table.h"

namespace prolificidad {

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
void write_sow_section(herd::OutputFile& file, const SowPopulation& population,
                       const std::vector<Sow>& sows);
void write_boar_headings(herd::OutputFile& file);
void write_boar_rows(herd::OutputFile& file, const std::vector<Boar>& boars);

}  // namespace prolificidad
