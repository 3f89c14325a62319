#include "evaluacion/selected_inverse.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <thread>

namespace evaluacion {

void ExactFactor::analyse(const Eigen::SparseMatrix<double>& lower) { ldlt_.analyzePattern(lower); }

bool ExactFactor::factor(const Eigen::SparseMatrix<double>& lower) {
  ldlt_.factorize(lower);
  if (ldlt_.info() != Eigen::Success) return false;
  const Eigen::VectorXd& d = ldlt_.vectorD();
  return (d.array() > 0).all();
}

Eigen::VectorXd ExactFactor::solve(const Eigen::VectorXd& right_hand_side) const { return ldlt_.solve(right_hand_side); }

double ExactFactor::log_determinant() const { return ldlt_.vectorD().array().log().sum(); }

namespace {

// The last columns of a minimum-degree factor are full (every later row):
// there the inverse is worked as a dense matrix, which costs the same
// operations at several times the speed.
constexpr int kSmallestDenseTail = 64;
// A column this long is worked in pieces of kPiece rows, by several threads.
constexpr int kLongColumn = 1024;
constexpr int kPiece = 256;

int dense_tail(const int* starts, int n) {
  int tail = 0;
  while (tail < n && starts[n - tail] - starts[n - tail - 1] == tail) ++tail;
  return tail >= kSmallestDenseTail ? tail : 0;
}

}  // namespace

// Z of the full trailing block T: (L_TT D_T L_TT′)⁻¹ = L_TT⁻ᵀ D_T⁻¹ L_TT⁻¹,
// since the factor is block lower triangular with T last. Only the lower
// triangle is made (the one read), in blocks of columns that threads share:
// with S = D_T^−½ L_TT⁻¹ (lower triangular), columns c.. of Z from row c
// down are S(c.., c..)′ S(c.., c..c+w).
void ExactFactor::invert_tail(int first) {
  const auto& l = ldlt_.matrixL().nestedExpression();
  const int n = static_cast<int>(l.cols());
  const int size = n - first;
  Eigen::MatrixXd lower = Eigen::MatrixXd::Identity(size, size);
  for (int j = first; j < n; ++j) {
    for (int t = l.outerIndexPtr()[j]; t < l.outerIndexPtr()[j + 1]; ++t) {
      lower(l.innerIndexPtr()[t] - first, j - first) = l.valuePtr()[t];
    }
  }
  const Eigen::VectorXd scale = ldlt_.vectorD().tail(size).cwiseInverse().cwiseSqrt();
  Eigen::MatrixXd s = Eigen::MatrixXd::Identity(size, size);
  in_blocks(size, [&](int c, int w) {
    const int rest = size - c;
    lower.bottomRightCorner(rest, rest).triangularView<Eigen::UnitLower>().solveInPlace(s.block(c, c, rest, w));
    s.block(c, c, rest, w) = scale.tail(rest).asDiagonal() * s.block(c, c, rest, w);
  });
  lower.resize(0, 0);
  tail_.setZero(size, size);
  in_blocks(size, [&](int c, int w) {
    const int rest = size - c;
    tail_.block(c, c, rest, w).noalias() = s.bottomRightCorner(rest, rest).transpose() * s.block(c, c, rest, w);
  });
}

// work(c, w) for the blocks of kPiece columns c..c+w of a square of `size`,
// shared among the threads.
template <typename Work>
void ExactFactor::in_blocks(int size, Work work) {
  const int blocks = (size + kPiece - 1) / kPiece;
  auto share = [&](int worker, int workers) {
    for (int b = worker; b < blocks; b += workers) work(b * kPiece, std::min(kPiece, size - b * kPiece));
  };
  const int workers = std::min(blocks, threads_);
  std::vector<std::thread> helpers;
  for (int w = 1; w < workers; ++w) helpers.emplace_back(share, w, workers);
  share(0, workers);
  for (std::thread& helper : helpers) helper.join();
}

// Takahashi's equation for the rows u in [from, to) of column j (positions
// in the factor's arrays): Z_uj gets the terms of every k = rows[t] up to u,
// and each such Z_kj (t < u) its term of u, added into partner[t −
// partner_first]; the diagonal term of k goes with its own row.
void ExactFactor::column_part(int j, int first, int from, int to, double* partner, int partner_first) {
  const auto& l = ldlt_.matrixL().nestedExpression();
  const int* starts = l.outerIndexPtr();
  const int* rows = l.innerIndexPtr();
  const double* values = l.valuePtr();
  for (int t = starts[j]; t < to; ++t) {
    const int k = rows[t];
    const double l_kj = values[t];
    if (t >= from) below_[static_cast<std::size_t>(t)] -= l_kj * diagonal_[static_cast<std::size_t>(k)];
    const int u_first = std::max(t + 1, from);
    if (u_first >= to) continue;
    if (k >= first) {  // every later row is in the full last block too
      const double* z_k = tail_.data() + static_cast<std::ptrdiff_t>(k - first) * tail_.rows();
      for (int u = u_first; u < to; ++u) {
        const double z_ik = z_k[rows[u] - first];
        below_[static_cast<std::size_t>(u)] -= l_kj * z_ik;
        partner[t - partner_first] -= values[u] * z_ik;
      }
      continue;
    }
    // Column k holds every later row of column j (the factor's pattern is
    // closed so): walk both in order.
    const int s_end = starts[k + 1];
    int s = static_cast<int>(std::lower_bound(rows + starts[k], rows + s_end, rows[u_first]) - rows);
    for (int u = u_first; u < to; ++u) {
      while (s < s_end && rows[s] < rows[u]) ++s;
      if (s == s_end) throw std::logic_error("selected inverse: the factor's pattern is not closed");
      const double z_ik = below_[static_cast<std::size_t>(s)];
      below_[static_cast<std::size_t>(u)] -= l_kj * z_ik;  // Z_ij, i > k
      partner[t - partner_first] -= values[u] * z_ik;                      // Z_kj, through Z_ki = Z_ik
      ++s;
    }
  }
}

// A long column in fixed pieces of rows, shared among threads; each piece
// keeps its own partner terms, added in the pieces' order, so the figures are
// the same whatever the number of threads.
void ExactFactor::long_column(int j, int first) {
  const auto& l = ldlt_.matrixL().nestedExpression();
  const int begin = l.outerIndexPtr()[j];
  const int end = l.outerIndexPtr()[j + 1];
  const int length = end - begin;
  const int pieces = (length + kPiece - 1) / kPiece;
  std::vector<double> partners(static_cast<std::size_t>(pieces) * static_cast<std::size_t>(length), 0.0);
  auto work = [&](int worker, int workers) {
    for (int p = worker; p < pieces; p += workers) {
      double* partner = partners.data() + static_cast<std::ptrdiff_t>(p) * length;
      column_part(j, first, begin + p * kPiece, std::min(end, begin + (p + 1) * kPiece), partner, begin);
    }
  };
  const int workers = std::min(pieces, threads_);
  std::vector<std::thread> helpers;
  for (int w = 1; w < workers; ++w) helpers.emplace_back(work, w, workers);
  work(0, workers);
  for (std::thread& helper : helpers) helper.join();
  for (int p = 0; p < pieces; ++p) {
    const double* partner = partners.data() + static_cast<std::ptrdiff_t>(p) * length;
    for (int x = 0; x < length; ++x) below_[static_cast<std::size_t>(begin + x)] += partner[x];
  }
}

void ExactFactor::select_inverse() {
  const auto& l = ldlt_.matrixL().nestedExpression();  // strictly lower, unit diagonal implied
  const Eigen::VectorXd& d = ldlt_.vectorD();
  const auto n = static_cast<int>(l.cols());
  const int* starts = l.outerIndexPtr();
  const int* rows = l.innerIndexPtr();
  const double* values = l.valuePtr();
  below_.assign(static_cast<std::size_t>(starts[n]), 0.0);
  diagonal_.assign(static_cast<std::size_t>(n), 0.0);
  const int first = n - dense_tail(starts, n);
  tail_.resize(0, 0);
  if (first < n) {
    invert_tail(first);
    for (int j = first; j < n; ++j) {
      diagonal_[static_cast<std::size_t>(j)] = tail_(j - first, j - first);
      for (int t = starts[j]; t < starts[j + 1]; ++t) below_[static_cast<std::size_t>(t)] = tail_(rows[t] - first, j - first);
    }
  }
  for (int j = first - 1; j >= 0; --j) {
    const int begin = starts[j];
    const int end = starts[j + 1];
    if (end - begin >= kLongColumn) {
      long_column(j, first);
    } else {
      column_part(j, first, begin, end, below_.data(), 0);
    }
    double sum = 0;
    for (int t = begin; t < end; ++t) sum += values[t] * below_[static_cast<std::size_t>(t)];
    diagonal_[static_cast<std::size_t>(j)] = 1.0 / d[j] - sum;
  }
  tail_.resize(0, 0);
  const auto& indices = ldlt_.permutationP().indices();
  order_.assign(indices.data(), indices.data() + indices.size());
}

double ExactFactor::inverse(Eigen::Index i, Eigen::Index j) const {
  int a = order_[static_cast<std::size_t>(i)];
  int b = order_[static_cast<std::size_t>(j)];
  if (a == b) return diagonal_[static_cast<std::size_t>(a)];
  if (a < b) std::swap(a, b);  // row a below the diagonal of column b
  const auto& l = ldlt_.matrixL().nestedExpression();
  const int* rows = l.innerIndexPtr();
  const int* begin = rows + l.outerIndexPtr()[b];
  const int* end = rows + l.outerIndexPtr()[b + 1];
  const int* at = std::lower_bound(begin, end, a);
  if (at == end || *at != a) throw std::logic_error("selected inverse: a pair off the factor's pattern");
  return below_[static_cast<std::size_t>(at - rows)];
}

}  // namespace evaluacion
