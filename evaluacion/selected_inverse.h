// The exact solution of sparse symmetric positive definite equations through
// an LDL′ factor with a fill-reducing (approximate minimum degree) order, and
// the elements of the inverse on the factor's pattern, by Takahashi's
// equations, from the last column back to the first:
//
//   Z_ij = − Σ_{k>j, L_kj≠0} Z_ik L_kj        (i > j, L_ij ≠ 0)
//   Z_jj = 1/D_j − Σ_{k>j, L_kj≠0} Z_kj L_kj
//
// Every Z_ik they need lies on the pattern again. A minimum-degree factor
// of many equations ends in a block of columns nearly full (every later
// row): its longest columns, with every column above them in the
// elimination tree, are put last (an order of the same factor) and worked
// as one dense matrix (dense_block.h), as many as cost least by a fixed
// estimate made from the pattern alone. The earlier columns are Eigen's
// simplicial factor of their own block, the rows they give the dense block
// solved from it, and the dense block the equations' Schur complement; its
// inverse then stands in the same buffer, and the earlier columns' Z come
// from it, the trees of columns hanging from the block by different
// threads. Memory: the sparse columns' nonzeros twice (L and Z), 12 bytes
// each, and the dense block's square of doubles. The pattern of the factor
// holds the pattern of the matrix, so every element of the inverse where
// the matrix has one is there: the diagonal and the traces REML needs.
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
  // the matrices factored later have the same pattern. Its first `last`
  // equations (a few, each linked to many) are ordered after all the others,
  // which the minimum degree order then need not weigh.
  void analyse(const Eigen::SparseMatrix<double>& lower, int last = 0);
  // Factors the matrix; false when it is not positive definite.
  bool factor(const Eigen::SparseMatrix<double>& lower);
  Eigen::VectorXd solve(const Eigen::VectorXd& right_hand_side) const;
  double log_determinant() const;
  // Below the factor's diagonal, the dense block's whole lower triangle counted.
  std::int64_t nonzeros() const;
  // Takahashi's equations on the factor just made.
  void select_inverse();
  // (C⁻¹)_ij, original order, for a pair on the factor's pattern (any pair
  // where the matrix has an element); select_inverse() first.
  double inverse(Eigen::Index i, Eigen::Index j) const;
  // The threads that share the dense block and a long column (the machine's,
  // at most 8); the figures are the same with any number.
  void set_threads(int threads) { threads_ = std::max(1, threads); }
  // The equations worked as one dense block (0: none).
  int dense_size() const { return size_ - first_; }

 private:
  using Permutation = Eigen::PermutationMatrix<Eigen::Dynamic, Eigen::Dynamic, int>;
  using SparseLdlt = Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Upper, Eigen::NaturalOrdering<int>>;
  // A tail row's link to a sparse column j: x = L_rj D_j, and where row r
  // stands in column j's rows.
  struct Link {
    int column;
    int position;
    double x;
  };
  Eigen::SparseMatrix<double> permuted_upper(const Eigen::SparseMatrix<double>& lower) const;
  void solve_tail_rows(const Eigen::SparseMatrix<double>& upper);
  void schur_complement(const Eigen::SparseMatrix<double>& upper);
  void column_part(int j, int from, int to, double* partner, int partner_first);
  void long_column(int j, int threads);
  void inverse_column(int j, int long_from, int threads);
  std::vector<std::vector<int>> sparse_trees() const;

  int size_ = 0;
  int first_ = 0;         // the dense block's first equation, factor's order
  Permutation order_;     // Eigen's P: factor's order of each original equation
  Permutation original_;  // and back
  SparseLdlt sparse_;     // the columns before first_, on their own block
  // The columns before first_ with every row: sparse_'s own when there is no
  // dense block, else a copy joined with the dense block's rows.
  const int* starts_ = nullptr;
  const int* rows_ = nullptr;
  const double* values_ = nullptr;
  std::vector<int> joined_starts_, joined_rows_;
  std::vector<double> joined_values_;
  std::vector<std::vector<Link>> tail_links_;  // per dense-block row
  Eigen::VectorXd d_;                          // D, factor's order
  Eigen::MatrixXd dense_;                      // the dense block's factor, then its inverse
  bool dense_inverted_ = false;
  // Z strictly below the diagonal on the sparse columns' pattern, and Z's diagonal.
  std::vector<double> below_;
  std::vector<double> diagonal_;
  int threads_ = std::max(1, std::min(8, static_cast<int>(std::thread::hardware_concurrency())));
};

}  // namespace evaluacion
