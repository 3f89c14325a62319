// The additive relationship matrix by the plain tabular method in double
// precision, as a full N x N table (rows and columns from 1, row and column 0
// zeros): the independent check of the kinship floor's computations in double
// on pedigrees small enough for it.
//   a(i,i) = 1 + a(s,d) / 2 with both parents known, else 1
//   a(i,j) = (a(i,sj) + a(i,dj)) / 2 for j > i, an unknown parent's term 0
// Every known parent's row is lower than its offspring's.
#pragma once

#include <vector>

#include "kinship/inbreeding.h"

namespace herd::testing {

inline std::vector<std::vector<double>> dense_relationships(const std::vector<kinship::Parents>& rows) {
  const int n = rows.empty() ? 0 : static_cast<int>(rows.size()) - 1;
  std::vector<std::vector<double>> a(n + 1, std::vector<double>(n + 1, 0.0));
  for (int i = 1; i <= n; ++i) {
    const int s = rows[i].sire, d = rows[i].dam;
    a[i][i] = (s != 0 && d != 0) ? 1.0 + 0.5 * a[s][d] : 1.0;
    for (int j = i + 1; j <= n; ++j) {
      double v = 0.0;
      if (rows[j].sire != 0) v += 0.5 * a[i][rows[j].sire];
      if (rows[j].dam != 0) v += 0.5 * a[i][rows[j].dam];
      a[i][j] = a[j][i] = v;
    }
  }
  return a;
}

}  // namespace herd::testing
