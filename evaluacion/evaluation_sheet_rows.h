// evaluacion.csv of this evaluation: its heading, then every animal of
// genea.txt in the file's order and every added sow (evaluation_sheet/ spells
// the lines).
#pragma once

#include "common/output_file.h"
#include "evaluacion/evaluation_summary.h"
#include "evaluation_sheet/sheet_line.h"

namespace evaluacion {

evaluation_sheet::SheetRow sheet_row(const Evaluation& evaluation, std::int32_t row);
void write_sheet(herd::OutputFile& sheet, const Evaluation& evaluation);

}  // namespace evaluacion
