/*
 * Loads the herd from coded pedigree records and turns each parent code into the row number of
 * that parent. Rows count from 1, which leaves 0 free to mean an unknown parent. Loading has to
 * finish before parents are resolved, because a parent may stand after its offspring in the file.
 */
#include "animal_table.h"

#include <string>
#include <unordered_map>

#include "coded_pedigree_record.h"

namespace apareamientos {

namespace {

std::int32_t sex_code_of(char sex) {
  if (sex == 'M') return kMale;
  if (sex == 'F') return kFemale;
  return kSexUnknown;
}

}  // namespace

void AnimalTable::add(Animal animal) {
  // Derived here, so whatever sex_code the caller left in the animal is overwritten.
  animal.sex_code = sex_code_of(animal.sex);
  rows_.push_back(std::move(animal));
}

// Overwrites codes with row numbers, so it must run once only. If code 501 is in row 1, a sire of
// 501 becomes 1; an animal whose two parents are both missing adds 2 to the result.
int AnimalTable::resolve_parent_codes() {
  // Of two rows with the same code the last one is taken.
  std::unordered_map<std::int32_t, std::int32_t> row_of_code;
  row_of_code.reserve(rows_.size());
  for (int row = 1; row <= animal_count(); ++row) row_of_code[rows_[row].code] = row;

  int unmatched = 0;
  auto resolve = [&](std::int32_t& parent) {
    if (parent == 0) return;
    auto found = row_of_code.find(parent);
    if (found == row_of_code.end()) {
      parent = 0;
      ++unmatched;
    } else {
      parent = found->second;
    }
  };
  for (int row = 1; row <= animal_count(); ++row) {
    resolve(rows_[row].sire);
    resolve(rows_[row].dam);
  }
  return unmatched;
}

AnimalTable load_animal_table(herd::InputFile& file, herd::Console& console) {
  AnimalTable table;
  // The limit is tested before reading, so no record beyond the last row is consumed.
  while (table.animal_count() < kMaxAnimals) {
    auto record = recodifica::read_coded_pedigree_record(file);
    if (!record) break;
    Animal animal;
    animal.code = record->code;
    animal.sire = record->sire;
    animal.dam = record->dam;
    animal.birth_year = record->birth_year;
    animal.status = record->status;
    animal.sex = record->sex;
    animal.tattoo = std::move(record->tattoo);
    table.add(std::move(animal));
  }
  if (table.animal_count() == kMaxAnimals && file.has_more_lines()) {
    console.notice_records_ignored(file.name(), kMaxAnimals);
  }
  int unmatched = table.resolve_parent_codes();
  if (unmatched > 0) {
    console.notice(file.name() + ": " + std::to_string(unmatched) +
                   " codigos de padre o madre no corresponden a ningun animal del fichero;"
                   " se toman como desconocidos");
  }
  return table;
}

}  // namespace apareamientos
