// REML: the estimates are where the likelihood, computed from the dense V,
// is highest; an estimate that runs to zero is at the boundary.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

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


// Thirteen records of eight sows in ten groups: rank X = 10 leaves three
// degrees of freedom for three variances. The average-information step runs
// far out of the parameter space here; the estimate must stay where the
// likelihood is highest, finite, and say so when it ends at a boundary.
struct TinyHerd {
  const char* name;
  std::vector<kinship::Parents> offspring;  // rows 5–10; rows 1–4 founders
  std::vector<std::array<double, 3>> records;  // animal, group, weaned
};

EvaluationData tiny_herd(const TinyHerd& herd) {
  EvaluationData data;
  data.pedigree.resize(5);
  for (const kinship::Parents& p : herd.offspring) data.pedigree.push_back(p);
  data.group_count = 10;
  data.sow_count = 8;  // rows 3–10
  for (const auto& r : herd.records) {
    const auto animal = static_cast<std::int32_t>(r[0]);
    data.records.push_back(Record{animal, animal - 3, static_cast<std::int32_t>(r[1]), 0, r[2]});
  }
  return data;
}

TEST(VarianceEstimation, FewDegreesOfFreedomKeepTheEstimateInTheParameterSpace) {
  const TinyHerd herds[] = {
      {"the residual runs to zero",
       {{1, 3}, {2, 3}, {2, 4}, {2, 4}, {1, 3}, {2, 3}},
       {{3, 0, 11.6}, {4, 1, 8.8}, {5, 2, 7.3}, {6, 3, 7.9}, {7, 4, 9.5}, {8, 5, 8.5}, {9, 6, 10.9}, {10, 7, 7.5},
        {3, 8, 11.4}, {4, 9, 11.0}, {5, 0, 12.5}, {6, 6, 10.4}, {7, 3, 13.2}}},
      {"the residual runs to zero with both random effects in",
       {{1, 4}, {1, 4}, {2, 3}, {1, 3}, {1, 4}, {2, 3}},
       {{3, 0, 10.4}, {4, 1, 12.4}, {5, 2, 9.8}, {6, 3, 11.2}, {7, 4, 11.1}, {8, 5, 10.9}, {9, 6, 13.4}, {10, 7, 8.3},
        {3, 8, 11.3}, {4, 9, 6.6}, {5, 3, 10.8}, {6, 5, 11.4}, {7, 1, 11.0}}},
      {"the permanent environment ran off",
       {{2, 4}, {1, 4}, {1, 3}, {1, 3}, {2, 4}, {1, 4}},
       {{3, 0, 7.5}, {4, 1, 9.3}, {5, 2, 11.4}, {6, 3, 10.1}, {7, 4, 9.2}, {8, 5, 14.4}, {9, 6, 10.1}, {10, 7, 8.8},
        {3, 8, 10.3}, {4, 9, 9.0}, {5, 9, 9.0}, {6, 0, 10.4}, {7, 3, 10.7}}},
  };
  for (const TinyHerd& herd : herds) {
    SCOPED_TRACE(herd.name);
    const EvaluationData data = tiny_herd(herd);
    const auto result = evaluacion::evaluate(data, std::nullopt);
    ASSERT_EQ(result.fixed_rank, 10);
    const double p = result.phenotypic_variance;
    Variances v = result.variances;
    for (int c = 0; c < 3; ++c) {
      EXPECT_TRUE(std::isfinite(component(v, c)));
      EXPECT_GE(component(v, c), 0.0);
      EXPECT_LT(component(v, c), 100 * p);
    }
    EXPECT_TRUE(result.converged || result.at_boundary[0] || result.at_boundary[1] || result.at_boundary[2]);
    const double highest = evaluacion::testing::dense_blup(data, v).log_likelihood;
    EXPECT_TRUE(std::isfinite(result.log_likelihood));
    EXPECT_GT(highest, evaluacion::testing::dense_blup(data, Variances{0.2 * p, 0.1 * p, 0.7 * p}).log_likelihood);
    // With σ²e held at its floor the others are not at a highest point of their own.
    if (result.at_boundary[2]) continue;
    EXPECT_NEAR(result.log_likelihood, highest, 1e-8);
    for (int c = 0; c < 3; ++c) {
      if (result.at_boundary[static_cast<std::size_t>(c)]) continue;
      for (const double factor : {0.99, 1.01}) {
        Variances moved = v;
        component(moved, c) *= factor;
        EXPECT_LE(evaluacion::testing::dense_blup(data, moved).log_likelihood, highest + 1e-9) << c << " × " << factor;
      }
    }
  }
}

}  // namespace
