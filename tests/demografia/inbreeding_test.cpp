#include "inbreeding.h"

#include <gtest/gtest.h>

#include <cmath>

#include "pedigree_builder.h"

namespace demografia {
namespace {

using testing::Entry;
using testing::pedigree_of;

// Mrode, Linear Models for the Prediction of Animal Breeding Values, Table 2.1.
Pedigree mrode_table_2_1() { return pedigree_of({{0, 0}, {0, 0}, {1, 2}, {1, 0}, {4, 3}, {5, 2}}); }

TEST(Inbreeding, MrodeTable21) {
  Inbreeding result = compute_inbreeding(mrode_table_2_1());
  const double published[] = {0, 0, 0, 0, 0, 0.125, 0.125};
  for (int row = 1; row <= 6; ++row) EXPECT_EQ(result.coefficient[row], published[row]) << "animal " << row;
  // Mendelian variances: founders 1, one known parent 3/4, two non-inbred parents 1/2.
  EXPECT_EQ(result.mendelian[1], 1.0);
  EXPECT_EQ(result.mendelian[4], 0.75);
  EXPECT_EQ(result.mendelian[5], 0.5);
  EXPECT_EQ(result.mendelian[6], 0.5 - 0.25 * 0.125);
}

TEST(Inbreeding, FullSibMatingGivesAQuarter) {
  // Four founders, full sibs 5 and 6 of 1 x 2, 7 of 3 x 4, 8 of 5 x 6.
  Inbreeding result =
      compute_inbreeding(pedigree_of({{0, 0}, {0, 0}, {0, 0}, {0, 0}, {1, 2}, {1, 2}, {3, 4}, {5, 6}}));
  EXPECT_EQ(result.coefficient[8], 0.25);
  EXPECT_EQ(result.coefficient[7], 0.0);
}

TEST(Inbreeding, OneKnownParentIsNotInbredHoweverInbredTheParent) {
  // 5 is the full-sib offspring of 3 x 4 (F = 0.25); 6 has only 5 as sire.
  Inbreeding result = compute_inbreeding(pedigree_of({{0, 0}, {0, 0}, {1, 2}, {1, 2}, {3, 4}, {5, 0}}));
  EXPECT_EQ(result.coefficient[5], 0.25);
  EXPECT_EQ(result.coefficient[6], 0.0);
  EXPECT_EQ(result.mendelian[6], 0.75 - 0.25 * 0.25);
}

TEST(Inbreeding, ConsecutiveFullSibsAndSelfingAgreeWithTheTabularMethod) {
  // 6 and 7 are full sibs of inbred parents, one after the other; 8 is a
  // selfing (the same row as sire and dam), 9 mates an animal with its own
  // grandparent.
  Pedigree p = pedigree_of({{0, 0}, {0, 0}, {1, 2}, {1, 2}, {3, 4}, {5, 3}, {5, 3}, {6, 6}, {8, 1}});
  Inbreeding result = compute_inbreeding(p);
  auto a = testing::tabular_relationships(p);
  for (int row = 1; row <= p.animal_count(); ++row) {
    EXPECT_DOUBLE_EQ(result.coefficient[row], a[row][row] - 1.0) << "animal " << row;
  }
  EXPECT_EQ(result.coefficient[8], 0.5 + 0.5 * result.coefficient[6]);
}

class RealPedigree : public ::testing::TestWithParam<const char*> {};

TEST_P(RealPedigree, AgreesWithTheTabularMethod) {
  Pedigree p = testing::read_csv_pedigree(GetParam(), 0);
  Inbreeding result = compute_inbreeding(p);
  auto a = testing::tabular_relationships(p);
  double largest_f = 0.0;
  for (int row = 1; row <= p.animal_count(); ++row) {
    ASSERT_NEAR(result.coefficient[row], a[row][row] - 1.0, 1e-12) << "animal " << row;
    largest_f = std::max(largest_f, result.coefficient[row]);
  }
  EXPECT_GT(largest_f, 0.1);  // the check means something only on inbred animals
}

INSTANTIATE_TEST_SUITE_P(Data, RealPedigree,
                         ::testing::Values("real_cuvier_gazelle_948.csv", "real_hinterwald_cattle_1179.csv"));

TEST(IndividualIncrease, DefinedOnlyAboveOneEquivalentGeneration) {
  struct Case {
    double f, t;
    std::optional<double> expected;
  };
  const Case cases[] = {
      {0.25, 3.0, 1.0 - std::sqrt(0.75)},  // two generations of increase
      {0.25, 2.0, 0.25},                   // one generation: the increase is F itself
      {0.0, 4.5, 0.0},
      {0.4375, 3.0, 0.25},                 // (1 - 0.25)^2 = 0.5625
      {0.25, 1.0, std::nullopt},
      {0.0, 0.5, std::nullopt},
      {0.0, 0.0, std::nullopt},
  };
  for (const Case& c : cases) {
    std::optional<double> got = individual_increase(c.f, c.t);
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << "F " << c.f << " t " << c.t;
    if (got) {
      EXPECT_DOUBLE_EQ(*got, *c.expected) << "F " << c.f << " t " << c.t;
    }
  }
}

}  // namespace
}  // namespace demografia
