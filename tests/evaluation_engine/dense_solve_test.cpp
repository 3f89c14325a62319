// The engine's solution at given ratios against BLUP from the dense V, and the
// same solution whichever level of each connected set of fixed effects is
// the one left out.
#include <gtest/gtest.h>

#include <cmath>

#include "evaluacion/basis_choice.h"
#include "tests/evaluation_engine/dense_reference.h"
#include "tests/support/evaluation_herd.h"

namespace {

using evaluacion::DroppedLevel;
using evaluacion::EvaluationData;
using evaluacion::GivenRatios;
using evaluacion::testing::HerdShape;

// The rank is worked out by hand, so the engine and the dense reference are each held to a figure
// that neither of them produced.
struct DenseCase {
  const char* name;
  EvaluationData data;
  GivenRatios ratios;
  int rank;
};

// Groups 0–2 farrow only in class 0 and groups 3–5 only in class 1: two
// connected sets, so rank X = 6 + 2 − 2.
EvaluationData two_sets(EvaluationData data) {
  // The parameter is a copy, so the caller's herd keeps its classes. The weaned figures stay as
  // drawn under the old classes, which does no harm because the engine and the reference get the
  // same records.
  for (auto& r : data.records) r.parity_class = r.group < 3 ? 0 : 1;
  return data;
}

std::vector<DenseCase> cases() {
  // The other shapes start as copies of this one, so a change here reaches them all unless they
  // set the field themselves.
  HerdShape small;
  small.generations = 3;
  small.per_generation = 30;
  HerdShape mean_only = small;
  mean_only.groups = 1;
  mean_only.classes = 1;
  mean_only.seed = 7;
  HerdShape inbred = small;
  inbred.founders = 4;
  inbred.generations = 5;
  inbred.per_generation = 16;
  inbred.seed = 3;
  HerdShape linked = small;
  linked.founders = 30;
  linked.generations = 6;
  linked.per_generation = 110;
  linked.seed = 5;
  // With the default 6 groups and 3 classes linked, one column is redundant with the mean, so the
  // rank is 6 + 3 − 1 = 8. One group and one class leave only the mean, rank 1.
  return {
      {"a herd whose factor ends in a dense block", evaluacion::testing::test_herd(linked), {0.2, 0.1}, 6 + 3 - 1},
      {"groups and classes", evaluacion::testing::test_herd(small), {0.25, 0.1}, 6 + 3 - 1},
      {"the mean alone", evaluacion::testing::test_herd(mean_only), {0.4, 0.2}, 1},
      {"two connected sets", two_sets(evaluacion::testing::test_herd(small)), {0.2, 0.05}, 6},
      {"an inbred herd", evaluacion::testing::test_herd(inbred), {0.3, 0.15}, 6 + 3 - 1},
      {"no permanent environment", evaluacion::testing::test_herd(small), {0.3, 0.0}, 6 + 3 - 1},
  };
}

TEST(DenseSolve, EbvsAccuraciesAndLikelihoodAsFromV) {
  for (const DenseCase& c : cases()) {
    SCOPED_TRACE(c.name);
    const auto result = evaluacion::evaluate(c.data, c.ratios);
    // The reference takes the variances the engine derived from the ratios, so both sides are
    // compared at the same point.
    const auto dense = evaluacion::testing::dense_blup(c.data, result.variances);
    // A wrong rank ends the whole test here, later cases included, since the figures after it
    // would mean little.
    ASSERT_EQ(result.fixed_rank, c.rank);
    EXPECT_EQ(dense.fixed_rank, c.rank);
    EXPECT_NEAR(result.phenotypic_variance, dense.phenotypic_variance, 1e-10);
    EXPECT_NEAR(result.variances.additive, c.ratios.heritability * dense.phenotypic_variance, 1e-10);
    EXPECT_NEAR(result.log_likelihood, dense.log_likelihood, 1e-8);
    EXPECT_LT(result.largest_residual, 1e-9);
    const auto a = evaluacion::testing::dense_relationship(c.data.pedigree);
    for (std::size_t i = 1; i < c.data.pedigree.size(); ++i) {
      // The engine's vectors are indexed by pedigree row, with row 0 for the unknown parent; the
      // dense ones start at row 1, hence the shift.
      const auto x = static_cast<Eigen::Index>(i) - 1;
      EXPECT_NEAR(result.breeding_value[i], dense.breeding_value[x], 1e-9) << "row " << i;
      EXPECT_NEAR(result.inbreeding[i], a(x, x) - 1.0, 1e-12) << "row " << i;
      // Reliability is 1 − PEV/(a_ii σ²a), where a_ii = 1 + F. With PEV 0.6, a_ii 1.25 and σ²a 0.8
      // it is 1 − 0.6/1.0 = 0.4. Squares are compared, and a value rounded just below zero counts
      // as zero.
      const double r2 = 1.0 - dense.error_variance[x] / (a(x, x) * result.variances.additive);
      EXPECT_NEAR(result.accuracy[i] * result.accuracy[i], std::max(0.0, r2), 1e-9) << "row " << i;
    }
  }
}

TEST(DenseSolve, TheLevelLeftOutChangesNothing) {
  for (const DenseCase& c : cases()) {
    SCOPED_TRACE(c.name);
    const auto by_class = evaluacion::evaluate(c.data, c.ratios, DroppedLevel::parity_class);
    const auto by_group = evaluacion::evaluate(c.data, c.ratios, DroppedLevel::group);
    EXPECT_EQ(by_class.fixed_rank, by_group.fixed_rank);
    EXPECT_NEAR(by_class.log_likelihood, by_group.log_likelihood, 1e-9);
    EXPECT_NEAR(by_class.phenotypic_variance, by_group.phenotypic_variance, 1e-12);
    for (std::size_t i = 1; i < c.data.pedigree.size(); ++i) {
      EXPECT_NEAR(by_class.breeding_value[i], by_group.breeding_value[i], 1e-10) << "row " << i;
      EXPECT_NEAR(by_class.accuracy[i], by_group.accuracy[i], 1e-10) << "row " << i;
    }
    // Sows are numbered from 0, unlike pedigree rows, so this loop starts at the first element.
    for (std::size_t s = 0; s < by_class.permanent.size(); ++s) {
      EXPECT_NEAR(by_class.permanent[s], by_group.permanent[s], 1e-10) << "sow " << s;
    }
  }
}

TEST(DenseSolve, WithoutHeritabilityEveryEbvIsZero) {
  const auto data = evaluacion::testing::test_herd(HerdShape{});
  // With σ²a = 0 the reliability formula would divide by zero, so exact zeros are expected, not
  // merely small figures.
  const auto result = evaluacion::evaluate(data, GivenRatios{0.0, 0.3});
  for (std::size_t i = 1; i < data.pedigree.size(); ++i) {
    EXPECT_EQ(result.breeding_value[i], 0.0);
    EXPECT_EQ(result.accuracy[i], 0.0);
  }
  // The permanent environment still has its 0.3 share, so V is not just a multiple of the identity
  // and the likelihood remains a real comparison.
  const auto dense = evaluacion::testing::dense_blup(data, result.variances);
  EXPECT_NEAR(result.log_likelihood, dense.log_likelihood, 1e-8);
}

}  // namespace
