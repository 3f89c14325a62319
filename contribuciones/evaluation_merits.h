// The genetic evaluation as the season's merits: when contribuciones.txt gives
// no merit and the folder holds evaluacion.csv, each candidate's merit is its
// EBV there (VG; 0 for a candidate the sheet lacks), and the inbreeding-rate
// question follows as with typed merits. The lines say so on the screen and
// in the report, with the evaluation's date, and name genea.txt or partos.txt
// when one was written after the evaluation.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contribuciones/candidates.h"
#include "evaluation_sheet/sheet_reader.h"
#include "kinship/animal_table.h"

namespace contribuciones {

struct EvaluationMerits {
  std::string date;                       // dd/mm/aaaa
  std::vector<std::string> newer_inputs;  // genea.txt, partos.txt written after it
  int candidates = 0;                     // candidates given their EBV
  int without_value = 0;                  // candidates the sheet lacks (merit 0)
};

// Nothing (and the candidates as they were) when some candidate has a merit
// already, or there is no evaluacion.csv.
std::optional<EvaluationMerits> take_evaluation_merits(Candidates& candidates, const kinship::AnimalTable& table);

std::vector<std::string> evaluation_merit_lines(const EvaluationMerits& merits);

}  // namespace contribuciones
