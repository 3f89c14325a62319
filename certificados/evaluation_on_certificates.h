// The genetic evaluation on the certificates: with evaluacion.csv in the
// folder, each certificate shows the animal's EBV for piglets weaned (VG) and
// its accuracy in the animal's table, with the evaluation's date below it,
// and certificados.csv gains the columns VG;Precisión at the end (empty for an
// animal the sheet lacks). Without the sheet both stay as they were.
#pragma once

#include <string>
#include <vector>

#include "evaluation_sheet/sheet_reader.h"
#include "kinship/animal_table.h"

namespace certificados {

// Into the page's lines (certificate_page.h), certificate by certificate:
// `rows` are the certified animals in the page's order.
void add_evaluation_to_page(std::vector<std::string>& page, const evaluation_sheet::EvaluationSheet& sheet,
                            const kinship::AnimalTable& table, const std::vector<int>& rows);

// Onto the sheet's lines (certificate_sheet.h): its heading, then a line per row.
void add_evaluation_to_sheet(std::vector<std::string>& lines, const evaluation_sheet::EvaluationSheet& sheet,
                             const kinship::AnimalTable& table, const std::vector<int>& rows);

}  // namespace certificados
