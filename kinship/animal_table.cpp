#include "kinship/animal_table.h"

#include <vector>

#include "pedigree/coded_pedigree_file.h"

namespace kinship {

namespace {

std::int32_t sex_code_of(char sex) {
  if (sex == 'M') return kMale;
  if (sex == 'F') return kFemale;
  return kSexUnknown;
}

}  // namespace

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

AnimalTable load_animal_table(herd::InputFile& file, herd::Console& console) {
  return AnimalTable(pedigree::load_coded_pedigree(file, console));
}

}  // namespace kinship
