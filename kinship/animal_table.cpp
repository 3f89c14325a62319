/*
 * Builds the table of animals from the loaded records and finds parents standing at or after their
 * offspring. Row 0 is a placeholder, so a row number indexes the vector directly and 0 can mean an
 * unknown parent. Loading only counts and reports late parents; they stay in the table until
 * take_later_parents_as_unknown() clears them.
 */
#include "kinship/animal_table.h"

#include <string>
#include <vector>

#include "common/code_page_text.h"
#include "pedigree/coded_pedigree_file.h"

namespace kinship {

namespace {

std::int32_t sex_code_of(char sex) {
  if (sex == 'M') return kMale;
  if (sex == 'F') return kFemale;
  return kSexUnknown;
}

}  // namespace

// Starts with the unused row and skips rows[0], so record n lands in row n; an empty vector gives
// a table of no animals.
AnimalTable::AnimalTable(std::vector<pedigree::CodedPedigreeRecord> rows) : rows_(1) {
  rows_.reserve(rows.size());
  for (std::size_t row = 1; row < rows.size(); ++row) {
    auto& record = rows[row];
    Animal animal;
    animal.code = record.code;
    animal.sire = record.sire;
    animal.dam = record.dam;
    animal.birth_year = record.birth_year;
    animal.status = record.status;
    animal.sex = record.sex;
    animal.sex_code = sex_code_of(record.sex);
    animal.tattoo = std::move(record.tattoo);
    rows_.push_back(std::move(animal));
  }
}

int AnimalTable::take_later_parents_as_unknown() {
  int taken = 0;
  for (int row = 1; row <= animal_count(); ++row) {
    for (std::int32_t* parent : {&rows_[row].sire, &rows_[row].dam}) {
      // In row 5 a sire of 5 or 9 becomes 0 and 4 stays. An unknown parent is never counted, as
      // rows start at 1.
      if (*parent >= row) {
        *parent = 0;
        ++taken;
      }
    }
  }
  return taken;
}

int parents_after_offspring(const AnimalTable& table) {
  int count = 0;
  for (int row = 1; row <= table.animal_count(); ++row) {
    if (table[row].sire >= row) ++count;
    if (table[row].dam >= row) ++count;
  }
  return count;
}

AnimalTable load_animal_table(herd::InputFile& file, herd::Console& console) {
  AnimalTable table(pedigree::load_coded_pedigree(file, console));
  if (const int after = parents_after_offspring(table); after > 0) {
    console.notice(file.name() + ": " + std::to_string(after) +
                   " padres o madres figuran después de su descendiente;"_cp
                   " se toman como desconocidos");
  }
  return table;
}

}  // namespace kinship
