// Pedigrees for the tests: small ones given row by row, and the reference
// pedigrees of data/ read from their CSV files.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "demografia/reference_population.h"
#include "kinship/animal_table.h"
#include "kinship/inbreeding.h"
#include "pedigree/coded_pedigree_file.h"
#include "tests/support/dense_relationships.h"

namespace demografia::testing {

struct Entry {
  int sire = 0;
  int dam = 0;
  int year = 0;
  int status = 1;
  char sex = 'M';
};

// The animal of row r has the tattoo "ES" and r in nine digits.
inline std::string tattoo_of(int row) {
  char tattoo[16];
  std::snprintf(tattoo, sizeof tattoo, "ES%09d", row);
  return tattoo;
}

// The table of the entries, row r coded r, as the program holds it: a
// parent not on an earlier row is taken as unknown.
inline kinship::AnimalTable pedigree_of(const std::vector<Entry>& entries) {
  std::vector<pedigree::CodedPedigreeRecord> rows(1);
  for (const Entry& e : entries) {
    pedigree::CodedPedigreeRecord record;
    record.code = static_cast<int>(rows.size());
    record.sire = e.sire;
    record.dam = e.dam;
    record.birth_year = e.year;
    record.status = e.status;
    record.sex = e.sex;
    record.tattoo = tattoo_of(record.code);
    rows.push_back(record);
  }
  kinship::AnimalTable table(std::move(rows));
  table.take_later_parents_as_unknown();
  return table;
}

// id,sire,dam,year,sex,... ; the animals born in `active_from` or later are
// active (status 1), the others not.
inline kinship::AnimalTable read_csv_pedigree(const std::string& file, int active_from) {
  std::ifstream in(std::string(DEMOGRAFIA_TEST_DATA) + "/" + file);
  std::string line;
  std::getline(in, line);  // header
  std::vector<Entry> entries;
  while (std::getline(in, line)) {
    std::stringstream fields(line);
    std::string id, sire, dam, year, sex;
    std::getline(fields, id, ',');
    std::getline(fields, sire, ',');
    std::getline(fields, dam, ',');
    std::getline(fields, year, ',');
    std::getline(fields, sex, ',');
    Entry e;
    e.sire = std::atoi(sire.c_str());
    e.dam = std::atoi(dam.c_str());
    e.year = std::atoi(year.c_str());
    e.status = e.year >= active_from ? 1 : 0;
    e.sex = sex.empty() ? ' ' : sex[0];
    entries.push_back(e);
  }
  return pedigree_of(entries);
}

// The tabular matrix in double (tests/support/dense_relationships.h): an
// independent check of the factored computations.
inline std::vector<std::vector<double>> tabular_relationships(const kinship::AnimalTable& p) {
  return herd::testing::dense_relationships(kinship::parents_of(p));
}

// F and D as the program computes them.
inline kinship::Inbreeding inbreeding_of(const kinship::AnimalTable& p) { return kinship::meuwissen_luo(p); }

}  // namespace demografia::testing
