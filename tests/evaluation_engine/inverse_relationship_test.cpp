// A⁻¹ by Henderson's rules against the inverse of the dense A, and log|A| =
// Σ log d_i against the dense determinant.
#include "kinship/inverse_relationship.h"

#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <cmath>

#include "kinship/inbreeding.h"
#include "tests/evaluation_engine/dense_reference.h"
#include "tests/support/evaluation_herd.h"

namespace {

using kinship::Parents;

struct PedigreeCase {
  const char* name;
  std::vector<Parents> rows;
};

std::vector<PedigreeCase> pedigrees() {
  evaluacion::testing::HerdShape shape;
  shape.founders = 6;
  shape.generations = 6;
  shape.per_generation = 15;
  return {
      {"one parent unknown", {{}, {}, {}, {1, 0}, {0, 2}, {3, 4}, {0, 5}, {5, 0}}},
      // 5 and 6 are full sibs' offspring, so inbred; 7 has both parents inbred,
      // 8 one inbred parent and the other unknown, 9 a parent and its offspring.
      {"inbred parents", {{}, {}, {}, {1, 2}, {1, 2}, {3, 4}, {3, 4}, {5, 6}, {7, 0}, {7, 8}}},
      {"a drawn herd", evaluacion::testing::test_herd(shape).pedigree},
  };
}

TEST(InverseRelationship, IsTheInverseOfTheDenseMatrix) {
  for (const PedigreeCase& c : pedigrees()) {
    SCOPED_TRACE(c.name);
    const auto n = static_cast<Eigen::Index>(c.rows.size()) - 1;
    const kinship::Inbreeding inbreeding = kinship::meuwissen_luo(c.rows);
    Eigen::MatrixXd inverse = Eigen::MatrixXd::Zero(n, n);
    for (const kinship::InverseElement& e : kinship::inverse_relationship(c.rows, inbreeding.mendelian)) {
      ASSERT_GE(e.row, e.column);
      inverse(e.row - 1, e.column - 1) += e.value;
      if (e.row != e.column) inverse(e.column - 1, e.row - 1) += e.value;
    }
    const Eigen::MatrixXd a = evaluacion::testing::dense_relationship(c.rows);
    EXPECT_LT((inverse - a.inverse()).cwiseAbs().maxCoeff(), 1e-10);
    EXPECT_LT((inverse * a - Eigen::MatrixXd::Identity(n, n)).cwiseAbs().maxCoeff(), 1e-10);
    double log_det = 0;
    for (Eigen::Index i = 1; i <= n; ++i) log_det += std::log(inbreeding.mendelian[static_cast<std::size_t>(i)]);
    EXPECT_NEAR(log_det, std::log(a.determinant()), 1e-9);
  }
}

TEST(InverseRelationship, InbredParentsWeighTheirOffspringMore) {
  // Row 7 of the inbred pedigree: both parents with F = 1/4, so d = ½ − ¼(¼ + ¼)
  // = 3/8 and its diagonal element 1/d = 8/3 (its own offspring add more).
  const std::vector<Parents> rows = {{}, {}, {}, {1, 2}, {1, 2}, {3, 4}, {3, 4}, {5, 6}};
  const kinship::Inbreeding inbreeding = kinship::meuwissen_luo(rows);
  EXPECT_DOUBLE_EQ(inbreeding.mendelian[7], 0.375);
  double diagonal = 0;
  for (const kinship::InverseElement& e : kinship::inverse_relationship(rows, inbreeding.mendelian)) {
    if (e.row == 7 && e.column == 7) diagonal += e.value;
  }
  EXPECT_DOUBLE_EQ(diagonal, 8.0 / 3.0);
}

}  // namespace
