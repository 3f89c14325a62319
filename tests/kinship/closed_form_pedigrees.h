// Hand-worked pedigrees whose coefficients have closed forms, as animal
// tables: a line of selfings, a chain of full-sib matings.
#pragma once

#include <vector>

#include "tests/kinship/table_builder.h"

namespace kinship::testing {

// Founder 1, then each animal the selfing of the one before (sire and dam
// the same): F(k) = (1 + F(k-1)) / 2, so F(k) = 1 - 2^-(k-1) for animal k.
inline AnimalTable selfing_line(int animals) {
  std::vector<Entry> entries = {{1, 0, 0}};
  for (int code = 2; code <= animals; ++code) entries.push_back({code, code - 1, code - 1});
  return make_table(entries);
}

// Founders 1 (boar) and 2 (sow); generation g >= 1 is a boar 2g+1 and a sow
// 2g+2, full sibs, offspring of generation g-1's pair. F of generation g
// follows F(g) = (1 + 2 F(g-1) + F(g-2)) / 4 from F(0) = F(1) = 0, and the
// pair's relationship is twice their offspring's F, 2 F(g+1).
inline AnimalTable full_sib_chain(int generations) {
  std::vector<Entry> entries = {{1, 0, 0, 'M'}, {2, 0, 0, 'F'}};
  for (int g = 1; g <= generations; ++g) {
    entries.push_back({2 * g + 1, 2 * g - 1, 2 * g, 'M'});
    entries.push_back({2 * g + 2, 2 * g - 1, 2 * g, 'F'});
  }
  return make_table(entries);
}

// F of the full-sib chain's generation g by its recurrence.
inline std::vector<double> full_sib_inbreeding(int generations) {
  std::vector<double> f = {0.0, 0.0};
  for (int g = 2; g <= generations + 1; ++g) f.push_back((1.0 + 2.0 * f[g - 1] + f[g - 2]) / 4.0);
  return f;
}

}  // namespace kinship::testing
