// What the report, the sheet and the page show of an evaluation: the data
// counted, the animals with their records and daughters, the active boars and
// sows ranked by EBV and the genetic trend by birth year.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "evaluacion/evaluation_model.h"
#include "evaluacion/evaluation_records.h"
#include "evaluacion/herd_book.h"

namespace evaluacion {

struct YearMean {
  std::int32_t year = 0;
  std::int32_t animals = 0;
  double breeding_value = 0;  // mean EBV of the animals born that year
  double accuracy = 0;        // their mean accuracy
};

struct Evaluation {
  const HerdBook& book;
  const EvaluationRecords& records;
  const EvaluationResult& result;
  bool genea_present = true;
  bool reml_asked = false;  // Intro at the heritability question
  // Per row: the sow's crotal (blanks for an animal without records), her
  // records, the daughters with records, her permanent environment's sow (-1).
  std::vector<std::string> crotal;
  std::vector<std::int32_t> own_records;
  std::vector<std::int32_t> daughters_with_records;
  std::vector<std::int32_t> sow_of_row;
};

Evaluation summarize(const HerdBook& book, const EvaluationRecords& records, const EvaluationResult& result,
                     bool genea_present);

// Active ("1" in genea.txt) boars, or sows, with the highest EBV first,
// compared to the millionth as evaluacion.csv gives it (ties by row).
std::vector<std::int32_t> ranked(const Evaluation& evaluation, char sex);

// Every birth year of genea.txt with its animals, oldest first (year 0, an
// unrecorded year, is left out).
std::vector<YearMean> genetic_trend(const Evaluation& evaluation);

// Status "1": in genea.txt, or given to an added sow (herd_book.h).
bool is_active(const Animal& animal);

}  // namespace evaluacion
