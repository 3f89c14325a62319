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

// The additive relationship matrix by the tabular method, in double
// precision, as a full N x N table (rows and columns from 1): an independent
// check of the factored computations.
inline std::vector<std::vector<double>> tabular_relationships(const Pedigree& p) {
  const int n = p.animal_count();
  std::vector<std::vector<double>> a(n + 1, std::vector<double>(n + 1, 0.0));
  for (int i = 1; i <= n; ++i) {
    int s = p[i].sire, d = p[i].dam;
    a[i][i] = (s != 0 && d != 0) ? 1.0 + 0.5 * a[s][d] : 1.0;
    for (int j = i + 1; j <= n; ++j) {
      int sj = p[j].sire, dj = p[j].dam;
      double v = 0.0;
      if (sj != 0) v += 0.5 * a[i][sj];
      if (dj != 0) v += 0.5 * a[i][dj];
      a[i][j] = a[j][i] = v;
    }
  }
  return a;
}

}  // namespace demografia::testing
