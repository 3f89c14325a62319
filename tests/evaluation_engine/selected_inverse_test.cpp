// Takahashi's selected inverse against the dense inverse, on the pattern of a
// sparse positive definite matrix drawn at random, and the log-determinant.
#include "evaluacion/selected_inverse.h"

#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <cmath>
#include <random>

namespace {

Eigen::SparseMatrix<double> drawn_matrix(std::uint32_t seed, int size, int per_column) {
  std::mt19937 engine(seed);
  std::vector<Eigen::Triplet<double>> entries;
  for (int j = 0; j < size; ++j) {
    entries.emplace_back(j, j, 0.5 + size * 0.1);
    for (int t = 0; t < per_column; ++t) {
      const int i = static_cast<int>(engine() % static_cast<std::uint32_t>(size));
      const double value = static_cast<double>(engine() % 1000) / 1000.0 - 0.5;
      if (i > j) entries.emplace_back(i, j, value);
      if (i < j) entries.emplace_back(j, i, value);
    }
  }
  Eigen::SparseMatrix<double> lower(size, size);
  lower.setFromTriplets(entries.begin(), entries.end());
  return lower;
}

TEST(SelectedInverse, MatchesTheDenseInverseWhereTheMatrixHasElements) {
  for (const std::uint32_t seed : {1u, 2u, 3u}) {
    const Eigen::SparseMatrix<double> lower = drawn_matrix(seed, 80, 3);
    evaluacion::ExactFactor factor;
    factor.analyse(lower);
    ASSERT_TRUE(factor.factor(lower));
    factor.select_inverse();
    const Eigen::SparseMatrix<double> symmetric = lower.selfadjointView<Eigen::Lower>();
    const Eigen::MatrixXd full = Eigen::MatrixXd(symmetric);
    const Eigen::MatrixXd inverse = full.inverse();
    int checked = 0;
    for (int j = 0; j < lower.outerSize(); ++j) {
      for (Eigen::SparseMatrix<double>::InnerIterator it(lower, j); it; ++it) {
        EXPECT_NEAR(factor.inverse(it.row(), it.col()), inverse(it.row(), it.col()), 1e-12);
        EXPECT_NEAR(factor.inverse(it.col(), it.row()), inverse(it.row(), it.col()), 1e-12);
        ++checked;
      }
    }
    EXPECT_GT(checked, 200);
    EXPECT_NEAR(factor.log_determinant(), std::log(full.determinant()), 1e-9);
    const Eigen::VectorXd b = Eigen::VectorXd::LinSpaced(80, -1.0, 2.0);
    EXPECT_LT((full * factor.solve(b) - b).cwiseAbs().maxCoeff(), 1e-12);
  }
}

TEST(SelectedInverse, RefusesAMatrixThatIsNotPositiveDefinite) {
  Eigen::SparseMatrix<double> lower = drawn_matrix(4, 10, 2);
  lower.coeffRef(3, 3) = -1.0;
  evaluacion::ExactFactor factor;
  factor.analyse(lower);
  EXPECT_FALSE(factor.factor(lower));
}

}  // namespace
