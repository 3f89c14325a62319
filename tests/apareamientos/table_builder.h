// Small pedigrees for the tests: animals given as (code, sire, dam), active,
// sex and tattoo made up unless given.
#pragma once

#include <string>
#include <vector>

#include "animal_table.h"
#include "coded_pedigree_file.h"

namespace apareamientos::testing {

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
  std::vector<recodifica::CodedPedigreeRecord> rows(1);
  for (const Entry& e : entries) {
    recodifica::CodedPedigreeRecord record;
    record.code = e.code;
    record.sire = e.sire;
    record.dam = e.dam;
    record.birth_year = 2000;
    record.status = e.status;
    record.sex = e.sex;
    record.tattoo = tattoo_for(e.code);
    rows.push_back(record);
  }
  recodifica::resolve_parent_codes(rows);
  return AnimalTable(std::move(rows));
}

// The plain tabular loop: row i, then every j > i, each value stored at
// a(i,j) and a(j,i) in the same step. (N+1) x (N+1), row and column 0 zero.
inline std::vector<float> straightforward_matrix(const AnimalTable& table) {
  int n = table.animal_count();
  std::size_t stride = static_cast<std::size_t>(n) + 1;
  std::vector<float> a(stride * stride, 0.0f);
  auto at = [&](int x, int y) -> float& { return a[x * stride + y]; };
  for (int i = 1; i <= n; ++i) {
    int s = table[i].sire, d = table[i].dam;
    at(i, i) = (s == 0 || d == 0) ? 1.0f : 1.0f + 0.5f * at(s, d);
    for (int j = i + 1; j <= n; ++j) {
      int sj = table[j].sire, dj = table[j].dam;
      float v;
      if (sj == 0 && dj == 0) {
        v = 0.0f;
      } else if (sj == 0) {
        v = 0.5f * at(i, dj);
      } else if (dj == 0) {
        v = 0.5f * at(i, sj);
      } else {
        v = 0.5f * (at(i, dj) + at(i, sj));
      }
      at(i, j) = v;
      at(j, i) = v;
    }
  }
  return a;
}

}  // namespace apareamientos::testing
