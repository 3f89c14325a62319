/*
 * Keeps a lower-triangular factor in one square row-major buffer whose row i belongs to
 * members_[i]. Adding computes just the new last row from the rows above it, removing shifts rows
 * up and repairs the triangle, and solving makes a forward and a backward pass over the same rows.
 * The buffer and the member list must change together, since every loop takes its limits from
 * size().
 */
#include "contribuciones/free_factor.h"

#include <cmath>

#include "common/code_page_text.h"
#include "common/fatal_error.h"

namespace contribuciones {

void FreeFactor::reserve(int rows) {
  if (static_cast<std::size_t>(rows) <= stride_) return;
  // Capacity doubles from 64, so asking for 65 rows gives 128.
  std::size_t stride = stride_ == 0 ? 64 : stride_;
  while (stride < static_cast<std::size_t>(rows)) stride *= 2;
  // A new stride moves every element, so the triangle is copied one by one while at() still reads
  // with the old stride.
  std::vector<double> l(stride * stride, 0.0);
  for (int i = 0; i < size(); ++i) {
    for (int j = 0; j <= i; ++j) l[static_cast<std::size_t>(i) * stride + static_cast<std::size_t>(j)] = at(i, j);
  }
  l_ = std::move(l);
  stride_ = stride;
}

void FreeFactor::add(int candidate) {
  const int m = size();
  reserve(m + 1);
  const float* row = problem_.row(candidate);
  double diagonal = row[candidate];
  for (int j = 0; j < m; ++j) {
    double sum = row[members_[static_cast<std::size_t>(j)]];
    for (int k = 0; k < j; ++k) sum -= at(m, k) * at(j, k);
    const double value = sum / at(j, j);
    at(m, j) = value;
    diagonal -= value * value;
  }
  // Negated so that a NaN fails too. The throw comes before push_back, so the members and their
  // rows stay as they were.
  if (!(diagonal > 1e-12 * static_cast<double>(row[candidate]))) {
    throw herd::FatalError(
        "La matriz de parentesco de los candidatos no es definida positiva "
        "(¿una genealogía con progenitores posteriores a sus hijos?)."_cp);
  }
  at(m, m) = std::sqrt(diagonal);
  members_.push_back(candidate);
}

void FreeFactor::remove(int position) {
  const int m = size();
  // Rows below `position` move up one; their column `position` is then
  // rotated away, column pair by column pair.
  for (int i = position; i + 1 < m; ++i) {
    // Old row i+1 has i+2 entries, so each moved row ends one element past the diagonal.
    for (int j = 0; j <= i + 1; ++j) at(i, j) = at(i + 1, j);
  }
  for (int j = position; j + 1 < m; ++j) {
    const double a = at(j, j);
    const double b = at(j, j + 1);
    // b is an old diagonal not yet rotated, hence positive, and r becomes the new diagonal: 3 and
    // 4 give r = 5, and the pair turns into 5 and 0.
    const double r = std::sqrt(a * a + b * b);  // sqrt is exact to the bit everywhere; hypot need not be
    const double cs = a / r;
    const double sn = b / r;
    for (int i = j; i + 1 < m; ++i) {
      const double x = at(i, j);
      const double y = at(i, j + 1);
      at(i, j) = cs * x + sn * y;
      at(i, j + 1) = -sn * x + cs * y;
    }
    at(j, j + 1) = 0.0;
  }
  for (int j = 0; j < m; ++j) at(m - 1, j) = 0.0;
  members_.erase(members_.begin() + position);
}

void FreeFactor::solve(std::vector<double>& b) const {
  const int m = size();
  for (int i = 0; i < m; ++i) {
    double sum = b[static_cast<std::size_t>(i)];
    for (int k = 0; k < i; ++k) sum -= at(i, k) * b[static_cast<std::size_t>(k)];
    b[static_cast<std::size_t>(i)] = sum / at(i, i);
  }
  // L' x = y by rows of L: each x_i, once known, leaves the earlier sums.
  for (int i = m - 1; i >= 0; --i) {
    const double x = b[static_cast<std::size_t>(i)] / at(i, i);
    b[static_cast<std::size_t>(i)] = x;
    for (int k = 0; k < i; ++k) b[static_cast<std::size_t>(k)] -= at(i, k) * x;
  }
}

}  // namespace contribuciones
