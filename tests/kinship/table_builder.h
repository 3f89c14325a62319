// Small pedigrees for the tests: animals given as (code, sire, dam), active,
// sex and tattoo made up unless given.
#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "kinship/animal_table.h"
#include "pedigree/coded_pedigree_file.h"

namespace kinship::testing {

struct Entry {
  int code;
  int sire;
  int dam;
  char sex = 'M';
  int status = 1;
};

inline std::string tattoo_for(int code) {
  std::string digits = std::to_string(code);
  return "ES" + std::string(9 - digits.size(), '0') + digits;
}

inline AnimalTable make_table(const std::vector<Entry>& entries) {
  std::vector<pedigree::CodedPedigreeRecord> rows(1);
  for (const Entry& e : entries) {
    pedigree::CodedPedigreeRecord record;
    record.code = e.code;
    record.sire = e.sire;
    record.dam = e.dam;
    record.birth_year = 2000;
    record.status = e.status;
    record.sex = e.sex;
    record.tattoo = tattoo_for(e.code);
    rows.push_back(record);
  }
  pedigree::resolve_parent_codes(rows);
  return AnimalTable(std::move(rows));
}

// One of the reference pedigrees of tests/data/pedigrees: id,sire,dam,... a
// line after the header, ids from 1 in order.
inline AnimalTable read_csv_pedigree(const std::string& name) {
  std::ifstream in(std::string(HERD_TEST_DATA_DIR) + "/" + name);
  if (!in) throw std::runtime_error("cannot read " + name);
  std::string line;
  std::getline(in, line);  // header
  std::vector<Entry> entries;
  while (std::getline(in, line)) {
    std::stringstream fields(line);
    std::string id, sire, dam;
    std::getline(fields, id, ',');
    std::getline(fields, sire, ',');
    std::getline(fields, dam, ',');
    entries.push_back({std::stoi(id), std::stoi(sire), std::stoi(dam)});
  }
  return make_table(entries);
}

}  // namespace kinship::testing
