#include "contribuciones/free_factor.h"

#include <algorithm>
#include <cmath>
#include <bit>
#include <cstdint>
#include <cstring>

#include "common/code_page_text.h"
#include "common/fatal_error.h"
#include "contribuciones/wider_vectors.h"

namespace contribuciones {

namespace {

// L' x = y for `count` right-hand sides by rows of L (at `l`, m rows): each
// x_i, once known, leaves the earlier sums, from the last row up (row i
// starts at FreeFactor::offset(i)). Four rows at a time: their x and what
// they leave among themselves first, then their terms go into each earlier
// sum in one pass, from the lowest row up, as one row at a time would.
HERD_WIDER_VECTORS void back_substitute(const double* l, std::size_t m, double* const* b, std::size_t count) {
  constexpr std::size_t kRows = 4;
  auto row_of = [l](std::size_t i) { return l + FreeFactor::offset(i); };
  std::size_t i = m;
  for (; i >= kRows; i -= kRows) {
    const std::size_t low = i - kRows;  // rows low .. i-1
    const double* rows[kRows];
    for (std::size_t t = 0; t < kRows; ++t) rows[t] = row_of(i - 1 - t);
    for (std::size_t r = 0; r < count; ++r) {
      double* to = b[r];
      double x[kRows];
      for (std::size_t t = 0; t < kRows; ++t) {
        const std::size_t at = i - 1 - t;
        x[t] = to[at] / rows[t][at];
        to[at] = x[t];
        for (std::size_t k = low; k < at; ++k) to[k] -= rows[t][k] * x[t];
      }
      for (std::size_t k = 0; k < low; ++k) {
        double sum = to[k];
        for (std::size_t t = 0; t < kRows; ++t) sum -= rows[t][k] * x[t];
        to[k] = sum;
      }
    }
  }
  for (; i-- > 0;) {
    const double* row = row_of(i);
    for (std::size_t r = 0; r < count; ++r) {
      double* to = b[r];
      const double x = to[i] / row[i];
      to[i] = x;
      for (std::size_t k = 0; k < i; ++k) to[k] -= row[k] * x;
    }
  }
}

}  // namespace

void FreeFactor::reserve(int rows) {
  if (l_.capacity() == 0) l_.reserve(offset(problem_.n));
  if (l_.size() < offset(rows)) l_.resize(offset(rows), 0.0);
}

void FreeFactor::add(int candidate) {
  const int m = size();
  if (identity_ && problem_.h.unrelated(candidate) && problem_.h.at(candidate, candidate) == 1.0f) {
    // Its new row on the identity is all +0 and its diagonal 1: L stays the
    // identity.
    members_.push_back(candidate);
    renew(m);
    return;
  }
  const float* row = whole_row_(candidate);
  double diagonal = row[candidate];
  std::vector<double> on_identity;
  if (identity_) {
    on_identity.resize(static_cast<std::size_t>(m));
    diagonal = new_row_on_identity(row, on_identity.data(), diagonal);
  } else {
    reserve(m + 1);
    diagonal = new_row(row, l_.data() + offset(m), diagonal);
  }
  if (!(diagonal > 1e-12 * static_cast<double>(row[candidate]))) {
    throw herd::FatalError(
        "La matriz de parentesco de los candidatos no es definida positiva "
        "(¿una genealogía con progenitores posteriores a sus hijos?)."_cp);
  }
  const double last = std::sqrt(diagonal);
  if (identity_) {
    bool still = last == 1.0;
    for (int k = 0; k < m && still; ++k)
      still = std::bit_cast<std::uint64_t>(on_identity[static_cast<std::size_t>(k)]) == 0;
    if (!still) {
      // The rows so far written out: the identity's.
      reserve(m + 1);
      for (int i = 0; i < m; ++i) at(i, i) = 1.0;
      std::copy(on_identity.begin(), on_identity.end(), l_.begin() + static_cast<std::ptrdiff_t>(offset(m)));
      identity_ = false;
    }
  }
  if (!identity_) at(m, m) = last;
  members_.push_back(candidate);
  renew(m);
}

// On an identity L, w_j = h_j less products that are all zeros: they leave
// a sum that is not 0 as it is, and a sum of -0 at +0 once one of them is -0
// (the product with an earlier w_k that has its sign bit set). The sum is
// then divided by 1.
double FreeFactor::new_row_on_identity(const float* row, double* w, double diagonal) const {
  bool negative_seen = false;
  for (std::size_t j = 0; j < members_.size(); ++j) {
    double value = row[members_[j]];
    if (value == 0.0 && std::signbit(value) && negative_seen) value = 0.0;
    w[j] = value;
    negative_seen = negative_seen || std::signbit(value);
    diagonal -= value * value;
  }
  return diagonal;
}

// The new row w solves L w = h (h the candidate's elements of H at the
// members), element by element. Four elements at a time share the reading of
// w: their sums over the elements already known run side by side, each in
// its own order, and each is then finished in turn.
double FreeFactor::new_row(const float* row, double* w, double diagonal) const {
  constexpr int kBlock = 4;
  const int m = size();
  int j = 0;
  for (; j + kBlock <= m; j += kBlock) {
    double sum[kBlock];
    const double* lj[kBlock];
    for (int r = 0; r < kBlock; ++r) {
      sum[r] = row[members_[static_cast<std::size_t>(j + r)]];
      lj[r] = l_.data() + offset(j + r);
    }
    for (int k = 0; k < j; ++k) {
      for (int r = 0; r < kBlock; ++r) sum[r] -= w[k] * lj[r][k];
    }
    for (int r = 0; r < kBlock; ++r) {
      for (int k = j; k < j + r; ++k) sum[r] -= w[k] * lj[r][k];
      const double value = sum[r] / lj[r][j + r];
      w[j + r] = value;
      diagonal -= value * value;
    }
  }
  for (; j < m; ++j) {
    double sum = row[members_[static_cast<std::size_t>(j)]];
    for (int k = 0; k < j; ++k) sum -= w[k] * at(j, k);
    const double value = sum / at(j, j);
    w[j] = value;
    diagonal -= value * value;
  }
  return diagonal;
}

void FreeFactor::remove(int position) {
  const int m = size();
  if (identity_) {
    // The rotations below would give the identity again, to the bit.
    members_.erase(members_.begin() + position);
    for (int i = position; i + 1 < m; ++i) renew(i);
    version_.pop_back();
    return;
  }
  // Rows below `position` move up one; their column `position` is then
  // rotated away, column pair by column pair.
  for (int i = position; i + 1 < m; ++i) {
    for (int j = 0; j <= i + 1; ++j) at(i, j) = at(i + 1, j);
  }
  for (int j = position; j + 1 < m; ++j) {
    const double a = at(j, j);
    const double b = at(j, j + 1);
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
  l_.resize(offset(m - 1));
  members_.erase(members_.begin() + position);
  for (int i = position; i + 1 < m; ++i) renew(i);
  version_.pop_back();
}

void FreeFactor::renew(int row) {
  const auto r = static_cast<std::size_t>(row);
  if (version_.size() <= r) version_.resize(r + 1);
  version_[r] = ++next_version_;
}

std::size_t FreeFactor::still_valid(const Forward& forward, const std::vector<double>& b) const {
  const std::size_t most = std::min({forward.y.size(), b.size(), members_.size()});
  std::size_t k = 0;
  // The same bits (a comparison of doubles would take -0 for 0).
  while (k < most && forward.versions[k] == version_[k] && std::memcmp(&forward.b[k], &b[k], sizeof(double)) == 0) {
    ++k;
  }
  return k;
}

void FreeFactor::solve(std::vector<double>& b) const {
  std::vector<double>* const bs[] = {&b};
  solve_with<1>(bs, false);
}

void FreeFactor::solve_together(std::span<std::vector<double>* const> bs) const {
  switch (bs.size()) {
    case 0:
      return;
    case 1:
      return solve_with<1>(bs.data(), true);
    case 2:
      return solve_with<2>(bs.data(), true);
    case 3:
      return solve_with<3>(bs.data(), true);
    default:
      for (std::vector<double>* b : bs) solve(*b);
  }
}

// L y = b, then L' x = y by rows of L: each x_i, once known, leaves the
// earlier sums. The R right-hand sides go through each row of L together.
// On an identity L both passes leave each element as it is, but for the
// sign of a zero: every product is a zero with the sign of the element it
// multiplies, and a -0 less a -0 is +0. Forward, b_i = -0 turns +0 once an
// earlier y_k has its sign bit set; backward, once a later x_k has.
void FreeFactor::solve_on_identity(std::vector<double>& b) {
  // Only a -0 may turn: without one, b is left as it is.
  bool negative_zero = false;
  for (double x : b) negative_zero = negative_zero | (std::bit_cast<std::uint64_t>(x) == std::uint64_t{1} << 63);
  if (!negative_zero) return;
  const std::size_t m = b.size();
  bool negative = false;
  for (std::size_t i = 0; i < m; ++i) {
    if (b[i] == 0.0 && std::signbit(b[i]) && negative) b[i] = 0.0;
    negative = negative || std::signbit(b[i]);
  }
  negative = false;
  for (std::size_t i = m; i-- > 0;) {
    if (b[i] == 0.0 && std::signbit(b[i]) && negative) b[i] = 0.0;
    negative = negative || std::signbit(b[i]);
  }
}

template <std::size_t R>
void FreeFactor::solve_with(std::vector<double>* const* bs, bool remembered) const {
  if (identity_) {
    for (std::size_t r = 0; r < R; ++r) {
      solve_on_identity(*bs[r]);
      forward_[r] = Forward{};
    }
    return;
  }
  const std::size_t m = members_.size();
  double* b[R];
  std::size_t start = m;
  for (std::size_t r = 0; r < R; ++r) {
    b[r] = bs[r]->data();
    if (!remembered) {
      start = 0;
      continue;
    }
    Forward& forward = forward_[r];
    start = std::min(start, still_valid(forward, *bs[r]));
    forward.b = *bs[r];
  }
  for (std::size_t r = 0; r < R && start > 0; ++r) std::copy_n(forward_[r].y.begin(), start, b[r]);
  for (std::size_t i = start; i < m; ++i) {
    const double* row = l_.data() + offset(i);
    double sum[R];
    for (std::size_t r = 0; r < R; ++r) sum[r] = b[r][i];
    for (std::size_t k = 0; k < i; ++k) {
      for (std::size_t r = 0; r < R; ++r) sum[r] -= row[k] * b[r][k];
    }
    for (std::size_t r = 0; r < R; ++r) b[r][i] = sum[r] / row[i];
  }
  if (remembered) {
    for (std::size_t r = 0; r < R; ++r) {
      forward_[r].y.assign(b[r], b[r] + m);
      forward_[r].versions.assign(version_.begin(), version_.begin() + static_cast<std::ptrdiff_t>(m));
    }
  }
  back_substitute(l_.data(), m, b, R);
}

}  // namespace contribuciones
