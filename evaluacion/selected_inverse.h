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
// factor's nonzeros twice (L and Z), 12 bytes each. The pattern of the
// factor holds the pattern of the matrix, so every element of the inverse
// where the matrix has one is there: the diagonal and the traces REML needs.
#pragma once

#include <Eigen/SparseCholesky>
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
  // Takahashi's equations on the factor just made.
  void select_inverse();
  // (C⁻¹)_ij, original order, for a pair on the factor's pattern (any pair
  // where the matrix has an element); select_inverse() first.
  double inverse(Eigen::Index i, Eigen::Index j) const;

 private:
  Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Lower, Eigen::AMDOrdering<int>> ldlt_;
  // Z strictly below the diagonal, on L's pattern (L's own index arrays), and its diagonal.
  std::vector<double> below_;
  std::vector<double> diagonal_;
  std::vector<int> order_;  // original index -> factor's index
};

}  // namespace evaluacion
