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

void ExactFactor::select_inverse() {
  const auto& l = ldlt_.matrixL().nestedExpression();  // strictly lower, unit diagonal implied
  const Eigen::VectorXd& d = ldlt_.vectorD();
  const auto n = static_cast<int>(l.cols());
  const int* starts = l.outerIndexPtr();
  const int* rows = l.innerIndexPtr();
  const double* values = l.valuePtr();
  below_.assign(static_cast<std::size_t>(starts[n]), 0.0);
  diagonal_.assign(static_cast<std::size_t>(n), 0.0);
  std::vector<int> place(static_cast<std::size_t>(n), -1);  // row -> its entry in column j
  for (int j = n - 1; j >= 0; --j) {
    const int begin = starts[j];
    const int end = starts[j + 1];
    for (int t = begin; t < end; ++t) place[static_cast<std::size_t>(rows[t])] = t;
    for (int t = begin; t < end; ++t) {
      const int k = rows[t];
      const double l_kj = values[t];
      below_[static_cast<std::size_t>(t)] -= l_kj * diagonal_[static_cast<std::size_t>(k)];
      for (int s = starts[k]; s < starts[k + 1]; ++s) {
        const int u = place[static_cast<std::size_t>(rows[s])];
        if (u < 0) continue;
        const double z_ik = below_[static_cast<std::size_t>(s)];
        below_[static_cast<std::size_t>(u)] -= l_kj * z_ik;  // Z_ij, i > k
        below_[static_cast<std::size_t>(t)] -= values[u] * z_ik;  // Z_kj, through Z_ki = Z_ik
      }
    }
    double sum = 0;
    for (int t = begin; t < end; ++t) {
      sum += values[t] * below_[static_cast<std::size_t>(t)];
      place[static_cast<std::size_t>(rows[t])] = -1;
    }
    diagonal_[static_cast<std::size_t>(j)] = 1.0 / d[j] - sum;
  }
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
