// REML: the estimates are where the likelihood, computed from the dense V,
// is highest; an estimate that runs to zero is at the boundary.
#include <gtest/gtest.h>

#include "evaluacion/evaluation_model.h"
#include "tests/evaluation_engine/dense_reference.h"
#include "tests/support/evaluation_herd.h"

namespace {

using evaluacion::EvaluationData;
using evaluacion::Record;
using evaluacion::Variances;

double& component(Variances& v, int c) { return c == 0 ? v.additive : c == 1 ? v.permanent : v.residual; }

TEST(VarianceEstimation, EstimatesAreTheLikelihoodsHighestPoint) {
  evaluacion::testing::HerdShape shape;
  shape.generations = 5;
  shape.per_generation = 60;
  shape.truth = {1.5, 0.8, 2.5};
  for (const std::uint32_t seed : {11u, 12u}) {
    shape.seed = seed;
    SCOPED_TRACE(seed);
    const EvaluationData data = evaluacion::testing::test_herd(shape);
    const auto result = evaluacion::evaluate(data, std::nullopt);
    ASSERT_TRUE(result.estimated);
    ASSERT_TRUE(result.converged);
    EXPECT_LT(result.rounds, 30);
    ASSERT_TRUE(result.standard_errors.has_value());
    EXPECT_GT(result.standard_errors->additive, 0.0);
    EXPECT_GT(result.standard_errors->residual, 0.0);
    const double highest = evaluacion::testing::dense_blup(data, result.variances).log_likelihood;
    EXPECT_NEAR(result.log_likelihood, highest, 1e-8);
    for (int c = 0; c < 3; ++c) {
      for (const double factor : {0.99, 1.01}) {
        Variances moved = result.variances;
        component(moved, c) *= factor;
        EXPECT_LT(evaluacion::testing::dense_blup(data, moved).log_likelihood, highest) << c << " × " << factor;
      }
    }
  }
}

TEST(VarianceEstimation, VariancesThatRunToZeroAreAtTheBoundary) {
  // Ten sires, five daughters each, every daughter 9 ± 1.5: no sow and no
  // family differs from another, so σ²a and σ²pe both go to 0 and σ²e is
  // the records' variance around the mean.
  EvaluationData data;
  data.pedigree.resize(11);
  for (int s = 1; s <= 10; ++s) {
    for (int d = 0; d < 5; ++d) {
      data.pedigree.push_back({s, 0});
      const auto row = static_cast<std::int32_t>(data.pedigree.size()) - 1;
      data.records.push_back(Record{row, data.sow_count, 0, 0, 10.5});
      data.records.push_back(Record{row, data.sow_count, 0, 0, 7.5});
      ++data.sow_count;
    }
  }
  const auto result = evaluacion::evaluate(data, std::nullopt);
  EXPECT_TRUE(result.at_boundary[0]);
  EXPECT_TRUE(result.at_boundary[1]);
  EXPECT_FALSE(result.at_boundary[2]);
  EXPECT_FALSE(result.converged);
  EXPECT_EQ(result.variances.additive, 0.0);
  EXPECT_EQ(result.variances.permanent, 0.0);
  EXPECT_NEAR(result.variances.residual, 100 * 2.25 / 99, 1e-9);
  EXPECT_EQ(result.standard_errors->additive, 0.0);
  EXPECT_EQ(result.accuracy[1], 0.0);
}

TEST(VarianceEstimation, OneRecordASowTellsNoPermanentEnvironment) {
  evaluacion::testing::HerdShape shape;
  shape.most_records = 1;
  shape.generations = 5;
  shape.per_generation = 80;
  const EvaluationData data = evaluacion::testing::test_herd(shape);
  const auto result = evaluacion::evaluate(data, std::nullopt);
  EXPECT_TRUE(result.at_boundary[1]);
  EXPECT_EQ(result.variances.permanent, 0.0);
  EXPECT_GT(result.variances.additive, 0.0);
  for (const double p : result.permanent) EXPECT_EQ(p, 0.0);
}

}  // namespace
