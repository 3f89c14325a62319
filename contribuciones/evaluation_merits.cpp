/*
 * Takes each candidate's merit from the evaluation sheet and words the lines that tell the user
 * so. Both ways of declining come before the first write, so a declined call leaves the candidates
 * untouched. Boars and sows then add to the same counters, which the lines are later built from.
 */
#include "contribuciones/evaluation_merits.h"

#include "common/code_page_text.h"

namespace contribuciones {
namespace {

void give_values(std::vector<Candidate>& animals, const kinship::AnimalTable& table,
                 const evaluation_sheet::EvaluationSheet& sheet, EvaluationMerits& merits) {
  for (Candidate& animal : animals) {
    // Counted before the lookup, so the total takes in the candidates that the sheet lacks: 2
    // missing among 40 reads "2 de 40".
    ++merits.candidates;
    const evaluation_sheet::SheetValues* values = sheet.find(table[animal.row].tattoo);
    if (values == nullptr) {
      // The merit stays as it came in, and the candidate stays in the plan.
      ++merits.without_value;
      continue;
    }
    animal.merit = values->breeding_value;
  }
}

std::string joined(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The word goes before each name but the first, so a single name comes out bare.
    if (i > 0) text += " y ";
    text += names[i];
  }
  return text;
}

}  // namespace

std::optional<EvaluationMerits> take_evaluation_merits(Candidates& candidates, const kinship::AnimalTable& table) {
  if (candidates.with_merits()) return std::nullopt;
  const std::optional<evaluation_sheet::EvaluationSheet> sheet = evaluation_sheet::read_evaluation_sheet();
  if (!sheet) return std::nullopt;
  EvaluationMerits merits;
  merits.date = sheet->date;
  merits.newer_inputs = sheet->newer_inputs;
  give_values(candidates.boars, table, *sheet, merits);
  give_values(candidates.sows, table, *sheet, merits);
  return merits;
}

std::vector<std::string> evaluation_merit_lines(const EvaluationMerits& merits) {
  std::vector<std::string> lines = {" Méritos: los valores genéticos (VG) de evaluacion.csv, evaluación del "_cp +
                                    merits.date + "."};
  if (merits.without_value > 0) {
    std::string line(1, ' ');
    line += std::to_string(merits.without_value) + " de " + std::to_string(merits.candidates);
    lines.push_back(line + " candidatos no están en evaluacion.csv: su mérito es 0."_cp);
  }
  if (!merits.newer_inputs.empty()) {
    lines.push_back(" OJO: la evaluación es anterior a "_cp + joined(merits.newer_inputs) +
                    ": vuelva a pasar evaluacion para que los méritos tengan en cuenta los datos nuevos."_cp);
  }
  return lines;
}

}  // namespace contribuciones
