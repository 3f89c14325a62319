#include "pedigree.h"

#include <string>
#include <unordered_map>

#include "coded_pedigree_record.h"

namespace demografia {

int Pedigree::add(Animal animal) {
  const int row = animal_count() + 1;
  int taken_as_unknown = 0;
  for (int* parent : {&animal.sire, &animal.dam}) {
    if (*parent != 0 && *parent >= row) {
      *parent = 0;
      ++taken_as_unknown;
    }
  }
  rows_.push_back(animal);
  return taken_as_unknown;
}

std::vector<int> reference_population(const Pedigree& pedigree) {
  std::vector<int> rows;
  for (int row = 1; row <= pedigree.animal_count(); ++row) {
    if (pedigree[row].active()) rows.push_back(row);
  }
  if (rows.empty()) {
    for (int row = 1; row <= pedigree.animal_count(); ++row) rows.push_back(row);
  }
  return rows;
}

namespace {

std::vector<recodifica::CodedPedigreeRecord> read_records(herd::InputFile& file, herd::Console& console) {
  std::vector<recodifica::CodedPedigreeRecord> records;
  while (static_cast<int>(records.size()) < kMaxAnimals) {
    auto record = recodifica::read_coded_pedigree_record(file);
    if (!record) break;
    records.push_back(std::move(*record));
  }
  if (static_cast<int>(records.size()) == kMaxAnimals && file.has_more_lines()) {
    console.notice_records_ignored(file.name(), kMaxAnimals);
  }
  return records;
}

}  // namespace

Pedigree load_pedigree(herd::InputFile& file, herd::Console& console) {
  std::vector<recodifica::CodedPedigreeRecord> records = read_records(file, console);

  // Of two records with the same code the last one is taken.
  std::unordered_map<std::int32_t, int> row_of_code;
  row_of_code.reserve(records.size());
  for (std::size_t i = 0; i < records.size(); ++i) row_of_code[records[i].code] = static_cast<int>(i) + 1;

  int unmatched = 0;
  auto row_of = [&](std::int32_t code) {
    if (code == 0) return 0;
    auto found = row_of_code.find(code);
    if (found == row_of_code.end()) {
      ++unmatched;
      return 0;
    }
    return found->second;
  };

  Pedigree pedigree;
  int coded_after = 0;
  for (const auto& record : records) {
    Animal animal;
    animal.sire = row_of(record.sire);
    animal.dam = row_of(record.dam);
    animal.birth_year = record.birth_year;
    animal.status = record.status;
    animal.sex = record.sex;
    coded_after += pedigree.add(animal);
  }
  if (unmatched > 0) {
    console.notice(file.name() + ": " + std::to_string(unmatched) +
                   " codigos de padre o madre no corresponden a ningun animal del fichero;"
                   " se toman como desconocidos");
  }
  if (coded_after > 0) {
    console.notice(file.name() + ": " + std::to_string(coded_after) +
                   " padres o madres figuran despues de su descendiente;"
                   " se toman como desconocidos");
  }
  return pedigree;
}

}  // namespace demografia
