// A small herd for the list tests: rows given as (tattoo, sex, status), no
// parents, so that every kind of line of a staff list has an animal to name.
#pragma once

#include <string>
#include <vector>

#include "kinship/animal_table.h"
#include "pedigree/coded_pedigree_file.h"

namespace lists::testing {

struct Row {
  const char* tattoo;
  char sex;
  int status;
};

inline kinship::AnimalTable herd_of(const std::vector<Row>& rows) {
  std::vector<pedigree::CodedPedigreeRecord> records(1);
  for (const Row& r : rows) {
    pedigree::CodedPedigreeRecord record;
    record.code = static_cast<int>(records.size());
    record.birth_year = 2020;
    record.status = r.status;
    record.sex = r.sex;
    record.tattoo = r.tattoo;
    record.tattoo.resize(kinship::kTattooLength, ' ');
    records.push_back(record);
  }
  pedigree::resolve_parent_codes(records);
  return kinship::AnimalTable(std::move(records));
}

}  // namespace lists::testing
