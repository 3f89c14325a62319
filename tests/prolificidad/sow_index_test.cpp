/*
 * Checks the index of sows from their own farrowings. compute_sow_means fills each sow's mean,
 * sow_population gives the mean of the active sows, and compute_sow_indexes weighs each sow's
 * deviation from the mean it is given. The means must therefore be computed before the indexes,
 * while the population needs only sums and counts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/support/farrowing_fixture.h"
#include "prolificidad/sow_index.h"
#include "prolificidad/sow_table.h"

namespace prolificidad {
namespace {

using farrowings::farrowing;
using farrowings::field15;

// Leaves media unset: tests that read it or compute indexes must call compute_sow_means first.
Sow sow_with(std::vector<float> weaned, char estado = '1') {
  Sow sow;
  sow.estado = estado;
  for (float w : weaned) {
    sow.suma += w;
    sow.partos += 1;
  }
  return sow;
}

// The rows fit b = 0.1n / (1 + 0.15(n - 1)) for n farrowings: two give 0.2 / 1.15 = 0.173913,
// whose square root is 0.417029.
TEST(SowIndexTest, RegressionAndPrecisionFollowTheWorkedTable) {
  struct Row {
    int partos;
    double b;
    double prec;
  } rows[] = {{1, 0.100000, 0.316228},
              {2, 0.173913, 0.417029},
              {3, 0.230769, 0.480384},
              {5, 0.312500, 0.559017},
              {10, 0.425532, 0.652328}};
  for (const Row& row : rows) {
    EXPECT_NEAR(sow_regression(row.partos), row.b, 5e-7) << row.partos;
    EXPECT_NEAR(std::sqrt(sow_regression(row.partos)), row.prec, 5e-7) << row.partos;
  }
}

TEST(SowIndexTest, ConstantsEnterAsSinglePrecisionValues) {
  // One farrowing: b is the heritability itself, 0.1 as stored in single precision.
  EXPECT_EQ(sow_regression(1), static_cast<double>(0.1f));
  EXPECT_NE(sow_regression(1), 0.1);
  // Both constants are widened from single precision before the arithmetic, which is done in
  // double.
  EXPECT_EQ(sow_regression(2), (0.1f * 2.0) / (1.0 + static_cast<double>(0.15f)));
}

TEST(SowIndexTest, WorkedSowExample) {
  std::vector<Sow> sows = {sow_with({10, 12})};
  compute_sow_means(sows);
  compute_sow_indexes(sows, 9.0);
  EXPECT_EQ(sows[0].media, 11.0f);
  // The regression for two farrowings times the deviation: 0.173913 x (11 - 9) = 0.347826.
  EXPECT_NEAR(sows[0].indice, 0.347826, 1e-6);
  EXPECT_NEAR(sows[0].prec, 0.417029, 1e-6);
}

// Only status "0" leaves a sow out: 40 + 5 + 9 = 54 weaned over 4 + 1 + 1 = 6 farrowings.
TEST(SowIndexTest, PopulationMeanCountsFarrowingsOfActiveSowsOnly) {
  // "2" and a blank status count exactly like "1".
  std::vector<Sow> sows = {sow_with({10, 10, 10, 10}, '1'), sow_with({20, 20}, '0'), sow_with({5}, '2'),
                           sow_with({9}, ' ')};
  compute_sow_means(sows);
  SowPopulation population = sow_population(sows);
  EXPECT_EQ(population.cerdas, 3);
  EXPECT_EQ(population.partos, 6);
  EXPECT_DOUBLE_EQ(population.media, 54.0 / 6.0);
  EXPECT_EQ(sows[1].media, 20.0f);  // a sow left out still gets her mean
}

// The mean is per farrowing, (40 + 5) / 5 = 9, not the mean of the sows' means, (10 + 5) / 2 =
// 7.5. No call to compute_sow_means is needed here.
TEST(SowIndexTest, OneSowOfFourAndOneOfOneGiveNineNotSevenAndAHalf) {
  std::vector<Sow> sows = {sow_with({10, 10, 10, 10}), sow_with({5})};
  EXPECT_DOUBLE_EQ(sow_population(sows).media, 9.0);
}

// The population mean is 72 / 8, exactly 9, so the deviations are exact zeros and can be compared
// without a tolerance.
TEST(SowIndexTest, SowAtThePopulationMeanHasIndexZero) {
  std::vector<Sow> sows = {sow_with({9}), sow_with({9, 9, 9, 9, 9}), sow_with({8, 10})};
  compute_sow_means(sows);
  compute_sow_indexes(sows, sow_population(sows).media);
  for (const Sow& sow : sows) EXPECT_EQ(sow.indice, 0.0f);
}

// The mean is 72 / 8 = 9. The first two sows are both 3 above it, but the regression grows from
// 0.1 to 0.230769, giving about 0.30 and 0.69.
TEST(SowIndexTest, MoreFarrowingsGiveALargerIndexForTheSameMean) {
  std::vector<Sow> sows = {sow_with({12}), sow_with({12, 12, 12}), sow_with({6, 6, 6, 6})};
  compute_sow_means(sows);
  compute_sow_indexes(sows, sow_population(sows).media);
  EXPECT_GT(sows[1].indice, sows[0].indice);
  EXPECT_GT(sows[0].indice, 0.0f);
  EXPECT_LT(sows[2].indice, 0.0f);
}

// There are no farrowings to divide by, so the shown mean is 0, as it is for a default population.
TEST(SowIndexTest, NoActiveSowShowsAMeanOfZero) {
  std::vector<Sow> sows = {sow_with({10}, '0')};
  SowPopulation population = sow_population(sows);
  EXPECT_EQ(population.cerdas, 0);
  EXPECT_EQ(population.partos, 0);
  EXPECT_FALSE(population.has_active_sows());
  EXPECT_EQ(population.shown_mean(), 0.0f);
  EXPECT_EQ(SowPopulation{}.shown_mean(), 0.0f);
}

TEST(SowIndexTest, ShownMeanIsRoundedToSinglePrecision) {
  SowPopulation population;
  // The counts make the population non-empty, as one without active sows shows 0.
  population.cerdas = 1;
  population.partos = 3;
  population.media = 25.0 / 3.0;
  EXPECT_EQ(population.shown_mean(), static_cast<float>(25.0 / 3.0));
}

}  // namespace
}  // namespace prolificidad
