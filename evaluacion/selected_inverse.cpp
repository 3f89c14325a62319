#include "evaluacion/selected_inverse.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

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

int dense_tail(const int* starts, int n) {
  int tail = 0;
  while (tail < n && starts[n - tail] - starts[n - tail - 1] == tail) ++tail;
  return tail >= kSmallestDenseTail ? tail : 0;
}

}  // namespace

// Z of the full trailing block T: (L_TT D_T L_TT′)⁻¹ = L_TT⁻ᵀ D_T⁻¹ L_TT⁻¹,
// since the factor is block lower triangular with T last.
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
  lower.triangularView<Eigen::UnitLower>().solveInPlace(tail_);  // tail_ = L_TT⁻¹, from I
  const Eigen::VectorXd scale = ldlt_.vectorD().tail(size).cwiseInverse().cwiseSqrt();
  lower = scale.asDiagonal() * tail_;
  tail_.setZero();
  tail_.selfadjointView<Eigen::Lower>().rankUpdate(lower.transpose());
  tail_.triangularView<Eigen::StrictlyUpper>() = tail_.transpose();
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
  tail_ = Eigen::MatrixXd::Identity(n - first, n - first);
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
    for (int t = begin; t < end; ++t) {
      const int k = rows[t];
      const double l_kj = values[t];
      below_[static_cast<std::size_t>(t)] -= l_kj * diagonal_[static_cast<std::size_t>(k)];
      if (k >= first) {  // every later row is in the tail too
        const double* z_k = tail_.data() + static_cast<std::ptrdiff_t>(k - first) * tail_.rows();
        for (int u = t + 1; u < end; ++u) {
          const double z_ik = z_k[rows[u] - first];
          below_[static_cast<std::size_t>(u)] -= l_kj * z_ik;
          below_[static_cast<std::size_t>(t)] -= values[u] * z_ik;
        }
        continue;
      }
      // Column k holds every later row of column j (the factor's pattern is
      // closed so): walk both in order.
      int s = starts[k];
      const int s_end = starts[k + 1];
      for (int u = t + 1; u < end; ++u) {
        while (s < s_end && rows[s] < rows[u]) ++s;
        if (s == s_end) throw std::logic_error("selected inverse: the factor's pattern is not closed");
        const double z_ik = below_[static_cast<std::size_t>(s)];
        below_[static_cast<std::size_t>(u)] -= l_kj * z_ik;       // Z_ij, i > k
        below_[static_cast<std::size_t>(t)] -= values[u] * z_ik;  // Z_kj, through Z_ki = Z_ik
        ++s;
      }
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
