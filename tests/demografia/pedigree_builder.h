// Pedigrees for the tests: small ones given row by row, and the reference
// pedigrees of data/ read from their CSV files.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "demografia/pedigree.h"
#include "kinship/inbreeding.h"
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

inline Pedigree pedigree_of(const std::vector<Entry>& entries) {
  Pedigree pedigree;
  for (const Entry& e : entries) {
    pedigree.add(Animal{e.sire, e.dam, e.year, e.status, e.sex, tattoo_of(pedigree.animal_count() + 1)});
  }
  return pedigree;
}

// id,sire,dam,year,sex,... ; the animals born in `active_from` or later are
// active (status 1), the others not.
inline Pedigree read_csv_pedigree(const std::string& file, int active_from) {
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
inline std::vector<std::vector<double>> tabular_relationships(const Pedigree& p) {
  return herd::testing::dense_relationships(parents_of(p));
}

// F and D as the program computes them.
inline kinship::Inbreeding inbreeding_of(const Pedigree& p) { return kinship::meuwissen_luo(parents_of(p)); }

}  // namespace demografia::testing
