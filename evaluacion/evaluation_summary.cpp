/*
 * Ties the model's figures to the animals and derives from them what the outputs show. summarize()
 * goes from sows to animal rows and counts own records and recorded offspring; the ranking and the
 * yearly trend then work on the finished Evaluation without changing it. The vectors made here go
 * by animal row, with index 0 unused, as in the herd-book.
 */
#include "evaluacion/evaluation_summary.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace evaluacion {

bool is_active(const Animal& animal) { return animal.status == '1'; }

Evaluation summarize(const HerdBook& book, const EvaluationRecords& records, const EvaluationResult& result,
                     bool genea_present) {
  Evaluation evaluation{book, records, result, genea_present, false, {}, {}, {}, {}};
  const std::size_t rows = book.animals().size();
  evaluation.crotal.assign(rows, std::string());
  evaluation.own_records.assign(rows, 0);
  evaluation.daughters_with_records.assign(rows, 0);
  evaluation.sow_of_row.assign(rows, -1);
  for (std::size_t s = 0; s < records.sows.size(); ++s) {
    const EvaluationSow& sow = records.sows[s];
    // Several crotals can lead to the same animal row: the first one gives the row its crotal and
    // sow index, while the records of all of them are added up.
    if (evaluation.sow_of_row[sow.row] < 0) {
      evaluation.sow_of_row[sow.row] = static_cast<std::int32_t>(s);
      evaluation.crotal[sow.row] = sow.crotal;
    }
    evaluation.own_records[sow.row] += sow.records;
  }
  // Needs the finished own_records, hence a second loop. An animal with records counts once for
  // each known parent, however many records it has.
  for (std::size_t r = 1; r < rows; ++r) {
    if (evaluation.own_records[r] == 0) continue;
    for (std::int32_t parent : {book.animals()[r].sire, book.animals()[r].dam}) {
      if (parent != 0) ++evaluation.daughters_with_records[parent];
    }
  }
  return evaluation;
}

std::vector<std::int32_t> ranked(const Evaluation& evaluation, char sex) {
  std::vector<std::int32_t> rows;
  const std::vector<Animal>& animals = evaluation.book.animals();
  for (std::int32_t r = 1; r < static_cast<std::int32_t>(animals.size()); ++r) {
    if (animals[r].sex == sex && is_active(animals[r])) rows.push_back(r);
  }
  // Ranked on the EBV as the sheet gives it, to the millionth: two animals
  // whose EBVs are equal but for the rounding of the solve (full sibs without
  // records) keep the order of their rows whatever that rounding is.
  const std::vector<double>& value = evaluation.result.breeding_value;
  // Sized for every row so that a row number indexes it directly, though only the ranked rows are
  // filled. EBVs of 0.41200004 and 0.41199998 both become 412000 and so tie.
  std::vector<long long> millionths(value.size());
  for (std::int32_t r : rows) millionths[r] = std::llround(value[r] * 1e6);
  std::stable_sort(rows.begin(), rows.end(),
                   [&](std::int32_t a, std::int32_t b) { return millionths[a] > millionths[b]; });
  return rows;
}

std::vector<YearMean> genetic_trend(const Evaluation& evaluation) {
  std::map<std::int32_t, YearMean> years;
  const std::vector<Animal>& animals = evaluation.book.animals();
  for (std::size_t r = 1; r < animals.size(); ++r) {
    // Added sows and animals with birth year 0 have no year to be counted under.
    if (!animals[r].in_genea || animals[r].birth_year == 0) continue;
    YearMean& year = years[animals[r].birth_year];
    year.year = animals[r].birth_year;
    year.animals += 1;
    // Holds the sum until the loop below divides it; EBVs of 0.2 and 0.4 in one year end as 0.3.
    year.breeding_value += evaluation.result.breeding_value[r];
    year.accuracy += evaluation.result.accuracy[r];
  }
  std::vector<YearMean> trend;
  // A year enters the map only together with its first animal, so the divisor is at least 1; the
  // map's order gives the trend from the earliest year to the latest.
  for (auto& [key, year] : years) {
    year.breeding_value /= year.animals;
    year.accuracy /= year.animals;
    trend.push_back(year);
  }
  return trend;
}

}  // namespace evaluacion
