#include "certificados/birth_dates.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "common/code_page_text.h"
#include "common/fatal_error.h"
#include "common/file_names.h"
#include "common/spanish_numbers.h"
#include "pedigree/text_pedigree_record.h"

namespace certificados {

namespace {

[[noreturn]] void not_the_same_step(const herd::InputFile& sorted, const std::string& genea, std::int32_t code,
                                    const std::string& what) {
  throw herd::FatalError(sorted.name() + " no corresponde a " + genea + ": el animal de código "_cp +
                         std::to_string(code) + " de " + genea + " " + what +
                         ". Los dos ficheros deben salir de la misma ordenación (ordena y recodifica)."_cp);
}

}  // namespace

std::string date_text(const BirthDate& date) {
  if (date.day == 0 && date.month == 0) return std::to_string(date.year);
  return herd::two_digits(date.day) + "/" + herd::two_digits(date.month) + "/" + std::to_string(date.year);
}

BirthDates years_only(const kinship::AnimalTable& table) {
  BirthDates dates(static_cast<std::size_t>(table.animal_count()) + 1);
  for (int row = 1; row <= table.animal_count(); ++row) dates[row].year = table[row].birth_year;
  return dates;
}

BirthDates dates_from_sorted_list(const kinship::AnimalTable& table, herd::InputFile& sorted, herd::Console& /*console*/) {
  std::vector<pedigree::TextPedigreeRecord> lines(1);
  while (auto record = pedigree::read_text_pedigree_record(sorted)) lines.push_back(std::move(*record));

  const std::string genea = "genea.dat";
  BirthDates dates(static_cast<std::size_t>(table.animal_count()) + 1);
  for (int row = 1; row <= table.animal_count(); ++row) {
    const kinship::Animal& animal = table[row];
    const std::int32_t code = animal.code;
    if (code <= 0 || static_cast<std::size_t>(code) >= lines.size()) {
      not_the_same_step(sorted, genea, code,
                        "(" + animal.tattoo + ") no tiene línea en "_cp + sorted.name() + ", que tiene " +
                            std::to_string(lines.size() - 1) + " líneas"_cp);
    }
    const pedigree::TextPedigreeRecord& line = lines[static_cast<std::size_t>(code)];
    if (line.tattoo != animal.tattoo) {
      not_the_same_step(sorted, genea, code,
                        "es " + animal.tattoo + ", y la línea "_cp + std::to_string(code) + " de " + sorted.name() +
                            " es " + line.tattoo);
    }
    if (line.birth_year != animal.birth_year) {
      not_the_same_step(sorted, genea, code,
                        "(" + animal.tattoo + ") nació en "_cp + std::to_string(animal.birth_year) +
                            ", y la línea "_cp + std::to_string(code) + " de " + sorted.name() + " dice " +
                            std::to_string(line.birth_year));
    }
    dates[row] = {line.birth_day, line.birth_month, line.birth_year};
  }
  return dates;
}

}  // namespace certificados
