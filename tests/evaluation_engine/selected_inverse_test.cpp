// Takahashi's selected inverse against the dense inverse, on the pattern of a
// sparse positive definite matrix drawn at random, and the log-determinant.
#include "evaluacion/selected_inverse.h"

#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <cmath>
#include <random>

#include "evaluacion/dense_block.h"

namespace {

Eigen::SparseMatrix<double> drawn_matrix(std::uint32_t seed, int size, int per_column) {
  std::mt19937 engine(seed);
  std::vector<Eigen::Triplet<double>> entries;
  for (int j = 0; j < size; ++j) {
    entries.emplace_back(j, j, 0.5 + per_column * 0.6);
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

struct Drawn {
  std::uint32_t seed;
  int size;
  int per_column;
};

// Sparse ones, one whose factor ends in a full block of columns (worked as a
// dense matrix), and a full one.
TEST(SelectedInverse, MatchesTheDenseInverseWhereTheMatrixHasElements) {
  for (const Drawn c : {Drawn{1, 80, 3}, Drawn{2, 80, 2}, Drawn{3, 300, 4}, Drawn{4, 100, 100}}) {
    SCOPED_TRACE(c.size);
    const int size = c.size;
    const Eigen::SparseMatrix<double> lower = drawn_matrix(c.seed, size, c.per_column);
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
    EXPECT_GT(checked, 2 * size);
    EXPECT_NEAR(factor.log_determinant(), std::log(full.determinant()), 1e-9);
    const Eigen::VectorXd b = Eigen::VectorXd::LinSpaced(size, -1.0, 2.0);
    EXPECT_LT((full * factor.solve(b) - b).cwiseAbs().maxCoeff(), 1e-12);
  }
}

// Two full blocks of 1100 rows, linked by a few elements: the first block's
// columns are long but not in the factor's full last block, so they are
// worked in pieces by threads, with the same figures as by one.
TEST(SelectedInverse, LongColumnsAreTheSameWithAnyNumberOfThreads) {
  const int size = 2200;
  std::vector<Eigen::Triplet<double>> entries;
  for (int block = 0; block < 2; ++block) {
    for (int j = block * 1100; j < (block + 1) * 1100; ++j) {
      entries.emplace_back(j, j, 1100.0);
      for (int i = j + 1; i < (block + 1) * 1100; ++i) entries.emplace_back(i, j, 0.5 / (1 + (i + j) % 7));
    }
  }
  for (int x = 0; x < 5; ++x) entries.emplace_back(1100 + 7 * x, 13 * x, 0.25);
  Eigen::SparseMatrix<double> lower(size, size);
  lower.setFromTriplets(entries.begin(), entries.end());
  const Eigen::SparseMatrix<double> symmetric = lower.selfadjointView<Eigen::Lower>();
  const Eigen::MatrixXd inverse = Eigen::MatrixXd(symmetric).inverse();
  std::vector<double> first;
  for (const int threads : {1, 3, 8}) {
    SCOPED_TRACE(threads);
    evaluacion::ExactFactor factor;
    factor.set_threads(threads);
    factor.analyse(lower);
    ASSERT_TRUE(factor.factor(lower));
    factor.select_inverse();
    std::vector<double> elements;
    for (int j = 0; j < size; j += 37) {
      for (int i = j; i < size; i += 53) {
        if (i >= 1100 && j < 1100) continue;  // off the pattern but for the links
        elements.push_back(factor.inverse(i, j));
        EXPECT_NEAR(elements.back(), inverse(i, j), 1e-15);
      }
    }
    if (first.empty()) first = elements;
    EXPECT_EQ(elements, first);
  }
}

// A factor whose last block of several hundred columns is worked dense, by
// tiles that threads share: the inverse where the matrix has elements, the
// solve with the dense factor and again with its inverse, the same bits
// with one thread as with several.
TEST(SelectedInverse, TheDenseBlockIsExactAndTheSameWithAnyNumberOfThreads) {
  const int size = 900;
  const Eigen::SparseMatrix<double> lower = drawn_matrix(5, size, 12);
  const Eigen::SparseMatrix<double> symmetric = lower.selfadjointView<Eigen::Lower>();
  const Eigen::MatrixXd full = Eigen::MatrixXd(symmetric);
  const Eigen::MatrixXd inverse = full.inverse();
  const Eigen::VectorXd b = Eigen::VectorXd::LinSpaced(size, -1.0, 2.0);
  std::vector<double> first;
  for (const int threads : {1, 3, 8}) {
    SCOPED_TRACE(threads);
    evaluacion::ExactFactor factor;
    factor.set_threads(threads);
    factor.analyse(lower);
    EXPECT_GT(factor.dense_size(), 300);  // more than one tile
    ASSERT_TRUE(factor.factor(lower));
    const Eigen::VectorXd before = factor.solve(b);
    EXPECT_LT((full * before - b).cwiseAbs().maxCoeff(), 1e-12);
    const double log_determinant = 2.0 * full.llt().matrixLLT().diagonal().array().log().sum();
    EXPECT_NEAR(factor.log_determinant(), log_determinant, 1e-9);
    factor.select_inverse();
    EXPECT_LT((full * factor.solve(b) - b).cwiseAbs().maxCoeff(), 1e-12);
    std::vector<double> elements(before.data(), before.data() + size);
    for (int j = 0; j < size; ++j) {
      for (Eigen::SparseMatrix<double>::InnerIterator it(lower, j); it; ++it) {
        elements.push_back(factor.inverse(it.row(), it.col()));
        EXPECT_NEAR(elements.back(), inverse(it.row(), it.col()), 1e-14);
      }
    }
    if (first.empty()) first = elements;
    EXPECT_EQ(elements, first);
  }
}

TEST(SelectedInverse, RefusesAMatrixThatIsNotPositiveDefinite) {
  Eigen::SparseMatrix<double> lower = drawn_matrix(4, 10, 2);
  lower.coeffRef(3, 3) = -1.0;
  evaluacion::ExactFactor factor;
  factor.analyse(lower);
  EXPECT_FALSE(factor.factor(lower));
  // and a dense block that is not, in its second tile
  const int size = 600;
  const Eigen::MatrixXd r = Eigen::MatrixXd::Random(size, size);
  Eigen::MatrixXd dense = r * r.transpose() + Eigen::MatrixXd::Identity(size, size);
  dense(400, 400) = -1.0;
  Eigen::VectorXd d;
  EXPECT_FALSE(evaluacion::DenseBlock::factor(dense, d, 3));
}

}  // namespace
