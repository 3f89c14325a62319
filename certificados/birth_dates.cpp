/*
 * Gives each table row a birth date: the bare year from the table, or the full date from the
 * sorted pedigree list. For the full date, a row's code is taken as its line number in that list,
 * which holds only while both files come from the same ordering. So each row is first compared
 * with its line in tattoo, birth year, parents, sex and status, and the first disagreement throws
 * a FatalError. Both results are indexed by table row from 1, and slot 0 stands for no animal.
 */
#include "certificados/birth_dates.h"

#include <filesystem>
#include <optional>
#include <unordered_map>
#include <vector>

#include "common/blanks.h"
#include "common/code_page_text.h"
#include "common/fatal_error.h"
#include "common/file_names.h"
#include "common/spanish_numbers.h"
#include "pedigree/text_pedigree_record.h"

namespace certificados {

namespace {

// Callers rely on this not returning: after the range check on a code, the next step indexes the
// lines with it.
[[noreturn]] void not_the_same_step(const herd::InputFile& sorted, const std::string& genea, std::int32_t code,
                                    const std::string& what) {
  throw herd::FatalError(sorted.name() + " no corresponde a " + genea + ": el animal de código "_cp +
                         std::to_string(code) + " de " + genea + " " + what + ". Los dos ficheros no salen de la "
                         "misma ordenación: ejecute ordena y recodifica (en libro, \"Ordenar y revisar la "_cp
                         "genealogía\") para que "_cp + genea + " y " + sorted.name() +
                         " salgan de genea.txt, y vuelva a ejecutar certificados."_cp);
}

// The status as genea.dat's reader takes the character that recodifica
// copies: blank 0, a digit its value; anything else can be no status of
// genea.dat.
std::int32_t status_of(char status) {
  if (status == ' ') return 0;
  if (status >= '0' && status <= '9') return status - '0';
  return -1;
}

// A column of one character as the message shows it.
std::string letter_shown(char letter) { return letter == ' ' ? "en blanco" : std::string(1, letter); }

// The row that recodifica would give a parent field of geneaord.txt: the
// last line bearing that tattoo (its code), as loaded into the table; 0 for
// the unknown mark, a tattoo of no line, or a line left out of genea.dat.
class ParentRows {
 public:
  ParentRows(const kinship::AnimalTable& table, const std::vector<pedigree::TextPedigreeRecord>& lines) {
    for (std::size_t code = 1; code < lines.size(); ++code) {
      last_code_[lines[code].tattoo] = static_cast<std::int32_t>(code);
    }
    // Codes and rows part ways once a line is left out: without code 2, code 3 can sit in row 2.
    for (int row = 1; row <= table.animal_count(); ++row) row_of_code_[table[row].code] = row;
  }

  int row_of(const std::string& parent) const {
    if (pedigree::is_unknown_parent(parent)) return 0;
    const auto code = last_code_.find(parent);
    if (code == last_code_.end()) return 0;
    const auto row = row_of_code_.find(code->second);
    return row == row_of_code_.end() ? 0 : row->second;
  }

 private:
  std::unordered_map<std::string, std::int32_t> last_code_;
  std::unordered_map<std::int32_t, int> row_of_code_;
};

std::string parent_shown(const kinship::AnimalTable& table, int row) {
  return row == 0 ? std::string("desconocido") : herd::without_trailing_blanks(table[row].tattoo);
}

std::string field_shown(const std::string& parent) {
  return pedigree::is_unknown_parent(parent) ? std::string("desconocido") : herd::without_trailing_blanks(parent);
}

// What of the animal differs between genea.dat and its line, or nothing.
std::string difference(const kinship::AnimalTable& table, const ParentRows& parents, int row,
                       const pedigree::TextPedigreeRecord& line, const std::string& sorted) {
  const kinship::Animal& animal = table[row];
  const std::string on_line = ", y la línea "_cp + std::to_string(animal.code) + " de " + sorted;
  // The tattoo goes first: if it differs, the line belongs to another animal and the remaining
  // comparisons would say nothing useful.
  if (line.tattoo != animal.tattoo) return "es " + animal.tattoo + on_line + " es " + line.tattoo;
  const std::string named = "(" + animal.tattoo + ") ";
  if (line.birth_year != animal.birth_year) {
    return named + "nació en "_cp + std::to_string(animal.birth_year) + on_line + " dice " +
           std::to_string(line.birth_year);
  }
  // The line names a parent by tattoo and the table by row number, so the tattoo is turned into a
  // row before comparing. A parent that resolves to no row gives 0 and agrees with an unknown
  // parent in the table.
  if (parents.row_of(line.sire) != animal.sire) {
    return named + "tiene de padre " + parent_shown(table, animal.sire) + on_line + " dice " + field_shown(line.sire);
  }
  if (parents.row_of(line.dam) != animal.dam) {
    return named + "tiene de madre " + parent_shown(table, animal.dam) + on_line + " dice " + field_shown(line.dam);
  }
  if (line.sex != animal.sex) {
    return named + "tiene sexo " + letter_shown(animal.sex) + on_line + " dice " + letter_shown(line.sex);
  }
  // A blank and a '0' on the line both count as status 0, so either agrees with a 0 in the table.
  if (status_of(line.status) != animal.status) {
    return named + "tiene estado " + std::to_string(animal.status) + on_line + " dice " + letter_shown(line.status);
  }
  return {};
}

}  // namespace

std::string date_text(const BirthDate& date) {
  // Both must be zero for the year alone to be shown; a single zero still gives the three-part
  // form.
  if (date.day == 0 && date.month == 0) return std::to_string(date.year);
  return herd::two_digits(date.day) + "/" + herd::two_digits(date.month) + "/" + std::to_string(date.year);
}

BirthDates years_only(const kinship::AnimalTable& table) {
  BirthDates dates(static_cast<std::size_t>(table.animal_count()) + 1);
  for (int row = 1; row <= table.animal_count(); ++row) dates[row].year = table[row].birth_year;
  return dates;
}

BirthDates dates_from_sorted_list(const kinship::AnimalTable& table, herd::InputFile& sorted, herd::Console& /*console*/) {
  // The empty record in slot 0 makes lines[code] the line of that code, and size() - 1 the number
  // of lines read.
  std::vector<pedigree::TextPedigreeRecord> lines(1);
  while (auto record = pedigree::read_text_pedigree_record(sorted)) lines.push_back(std::move(*record));

  const std::string genea = "genea.dat";
  // Built only after the whole list is read, since a later line can take over a tattoo.
  const ParentRows parents(table, lines);
  BirthDates dates(static_cast<std::size_t>(table.animal_count()) + 1);
  for (int row = 1; row <= table.animal_count(); ++row) {
    const kinship::Animal& animal = table[row];
    const std::int32_t code = animal.code;
    // With 10 lines the size is 11, so codes 1 to 10 pass, while 0 and 11 stop here.
    if (code <= 0 || static_cast<std::size_t>(code) >= lines.size()) {
      not_the_same_step(sorted, genea, code,
                        "(" + animal.tattoo + ") no tiene línea en "_cp + sorted.name() + ", que tiene " +
                            std::to_string(lines.size() - 1) + " líneas"_cp);
    }
    const pedigree::TextPedigreeRecord& line = lines[static_cast<std::size_t>(code)];
    if (std::string what = difference(table, parents, row, line, sorted.name()); !what.empty()) {
      not_the_same_step(sorted, genea, code, what);
    }
    // Day and month are not among the compared fields; they are taken from the line as read.
    dates[row] = {line.birth_day, line.birth_month, line.birth_year};
  }
  return dates;
}

}  // namespace certificados
