/*
 * Fills a relationship matrix from sire and dam numbers. Each cell reads cells filled earlier, so
 * parents must be numbered before their offspring.
 */
#include "tests/support/straightforward_matrix.h"

namespace herd::testing {

StraightforwardMatrix::StraightforwardMatrix(const kinship::AnimalTable& table, int capacity)
    : capacity_(static_cast<std::size_t>(capacity)), a_(capacity_ * capacity_, 0.0f) {
  int n = table.animal_count();
  for (int i = 1; i <= n; ++i) {
    int s = table[i].sire, d = table[i].dam;
    // The diagonal is one plus half the relationship between the parents: two parents related by
    // 0.5 give 1.25.
    a_[index(i, i)] = (s == 0 || d == 0) ? 1.0f : 1.0f + 0.5f * a_[index(s, d)];
    for (int j = i + 1; j <= n; ++j) {
      int sj = table[j].sire, dj = table[j].dam;
      float v;
      if (sj == 0 && dj == 0) {
        v = 0.0f;
      } else if (sj == 0) {
        v = 0.5f * a_[index(i, dj)];
      } else if (dj == 0) {
        v = 0.5f * a_[index(i, sj)];
      } else {
        v = 0.5f * (a_[index(i, dj)] + a_[index(i, sj)]);
      }
      a_[index(i, j)] = v;
      a_[index(j, i)] = v;
    }
  }
}

}  // namespace herd::testing
