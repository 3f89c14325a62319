// The exact solution of sparse symmetric positive definite equations through
// an LDL′ factor with a fill-reducing (approximate minimum degree) order, and
// the elements of the inverse on the factor's pattern, by Takahashi's
// equations, from the last column back to the first:
//
//   Z_ij = − Σ_{k>j, L_kj≠0} Z_ik L_kj        (i > j, L_ij ≠ 0)
//   Z_jj = 1/D_j − Σ_{k>j, L_kj≠0} Z_kj L_kj
//
// Every Z_ik they need lies on the pattern again, so the whole selected
// inverse costs about what the factor costs and takes as much memory: the
// factor's nonzeros twice (L and Z), 12 bytes each, and while it is worked
// the factor's full last columns (where every later row is filled) as two
// dense square matrices. The pattern of the
// factor holds the pattern of the matrix, so every element of the inverse
// where the matrix has one is there: the diagonal and the traces REML needs.
#pragma once

#include <Eigen/Dense>
#include <Eigen/SparseCholesky>
#include <algorithm>
#include <thread>
#include <vector>

namespace evaluacion {

class ExactFactor {
 public:
  // `lower`: the lower triangle of the matrix; its pattern is analysed once,
  // the matrices factored later have the same pattern.
  void analyse(const Eigen::SparseMatrix<double>& lower);
  // Factors the matrix; false when it is not positive definite.
  bool factor(const Eigen::SparseMatrix<double>& lower);
  Eigen::VectorXd solve(const Eigen::VectorXd& right_hand_side) const;
  double log_determinant() const;
  std::int64_t nonzeros() const { return ldlt_.matrixL().nestedExpression().nonZeros(); }
  // Takahashi's equations on the factor just made.
  void select_inverse();
  // (C⁻¹)_ij, original order, for a pair on the factor's pattern (any pair
  // where the matrix has an element); select_inverse() first.
  double inverse(Eigen::Index i, Eigen::Index j) const;
  // The threads that share a long column (the machine's, at most 8); the
  // figures are the same with any number.
  void set_threads(int threads) { threads_ = std::max(1, threads); }

 private:
  Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Lower, Eigen::AMDOrdering<int>> ldlt_;
  // Z strictly below the diagonal, on L's pattern (L's own index arrays), and its diagonal.
  std::vector<double> below_;
  std::vector<double> diagonal_;
  std::vector<int> order_;  // original index -> factor's index
  Eigen::MatrixXd tail_;    // Z of the factor's full last columns, while it is worked
  void invert_tail(int first);
  void column_part(int j, int first, int from, int to, double* partner, int partner_first);
  void long_column(int j, int first);
  template <typename Work>
  void in_blocks(int size, Work work);
  int threads_ = std::max(1, std::min(8, static_cast<int>(std::thread::hardware_concurrency())));
};

}  // namespace evaluacion
