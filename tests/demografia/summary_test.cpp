/*
 * Checks the demographic figures of small pedigrees against values worked out by hand. Each test
 * builds a table in which an animal's number is its position, counted from 1, and 0 is an unknown
 * parent, then passes it to summarize. The herd's means are taken over the reference animals,
 * while the rows per year also count inactive ones. Figures that may be undefined are optionals,
 * so the tests check where a value must be missing as well as what it is.
 */
#include "demografia/demographic_summary.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/demografia/pedigree_builder.h"

namespace demografia {
namespace {

using testing::pedigree_of;

// A small herd over seven years: three founders, a boar of unknown sire,
// a half-sib, a cousin and a full-sib mating. Active: 4, 6, 8 to 12.
kinship::AnimalTable small_herd() {
  return pedigree_of({
      {0, 0, 2015, 0, 'M'},    // 1
      {0, 0, 2015, 0, 'F'},    // 2
      {0, 0, 2016, 0, 'F'},    // 3
      {1, 2, 2017, 1, 'M'},    // 4
      {1, 3, 2017, 0, 'F'},    // 5
      {1, 2, 2018, 1, 'F'},    // 6
      {0, 5, 2018, 0, 'M'},    // 7
      {4, 5, 2019, 1, 'F'},    // 8  half sibs:        F = 1/8
      {7, 6, 2019, 1, 'M'},    // 9                    F = 1/16
      {4, 6, 2020, 1, 'F'},    // 10 full sibs:        F = 1/4
      {9, 8, 2020, 1, 'M'},    // 11                   F = 11/64
      {11, 10, 2021, 1, 'F'},  // 12                   F = 15/64
  });
}

// t is the animal's equivalent generations. At t = 1 the exponent divides by zero, so such animals
// must be left out by the caller; at t = 2 the result is f itself. For f = 11/64 and t = 3 it is 1
// - sqrt(53/64), about 0.0900.
double increase(double f, double t) { return 1.0 - std::pow(1.0 - f, 1.0 / (t - 1.0)); }

TEST(Summary, SmallHerdWorkedOutByHand) {
  DemographicSummary s = summarize(small_herd());
  EXPECT_EQ(s.animals, 12);
  EXPECT_EQ(s.reference_animals, 7);
  // Over R = {4, 6, 8, 9, 10, 11, 12}.
  EXPECT_DOUBLE_EQ(*s.maximum_generations, 18.0 / 7);      // 1 1 2 3 2 4 5
  EXPECT_DOUBLE_EQ(*s.complete_generations, 12.0 / 7);     // 1 1 2 1 2 2 3
  EXPECT_DOUBLE_EQ(*s.equivalent_generations, 29.0 / 14);  // 1 1 2 2 2 3 3.5
  EXPECT_DOUBLE_EQ(*s.mean_inbreeding, 27.0 / 224);
  // 4 and 6 have t = 1: no increase defined.
  double mean_increase = (0.125 + 0.0625 + 0.25 + increase(11.0 / 64, 3.0) + increase(15.0 / 64, 3.5)) / 5;
  EXPECT_DOUBLE_EQ(*s.mean_increase, mean_increase);
  EXPECT_DOUBLE_EQ(*s.effective_size, 1.0 / (2 * mean_increase));
  EXPECT_DOUBLE_EQ(*s.mean_coancestry, 2049.0 / 6272);  // sum of a(i,j)/2 over R x R, / 49
  // 1 / (2 x mean coancestry) = 6272 / 4098.
  EXPECT_DOUBLE_EQ(*s.founder_genome_equivalents, 3136.0 / 2049);
  // Founders 1, 2, 3 and the unknown sire of 7: 15/32, 12/32, 3/32, 2/32.
  EXPECT_EQ(s.founders, 4);
  // 1 over the sum of the squared contributions: (225 + 144 + 9 + 4) / 1024 = 382 / 1024.
  EXPECT_DOUBLE_EQ(*s.effective_founders, 1024.0 / 382);
  // Mean age of the parents at the birth of each animal of R: 4 + 6 + 4 + 2 + 5 + 2 + 2 = 25 years
  // over 14 parents.
  EXPECT_DOUBLE_EQ(*s.generation_interval, 25.0 / 14);

  ASSERT_EQ(s.years.size(), 7u);
  EXPECT_EQ(s.years[0].year, 2015);
  EXPECT_EQ(s.years[0].animals, 2);
  // Founders have t = 0, so their year has no increase to average.
  EXPECT_FALSE(s.years[0].mean_increase);
  EXPECT_EQ(s.years[4].year, 2019);
  // Animals 8 and 9: (1/8 + 1/16) / 2. Both have t = 2, so the mean increase below is the same
  // number.
  EXPECT_EQ(s.years[4].mean_inbreeding, 0.09375);
  EXPECT_EQ(s.years[4].mean_equivalent_generations, 2.0);
  EXPECT_EQ(*s.years[4].mean_increase, 0.09375);
  EXPECT_EQ(s.years[6].year, 2021);
  EXPECT_EQ(s.years[6].mean_equivalent_generations, 3.5);
}

TEST(Summary, EmptyPedigreeLeavesEveryMeanUndefined) {
  DemographicSummary s = summarize(kinship::AnimalTable());
  EXPECT_EQ(s.animals, 0);
  EXPECT_EQ(s.reference_animals, 0);
  for (const auto& figure : {s.maximum_generations, s.complete_generations, s.equivalent_generations, s.mean_inbreeding,
                             s.mean_increase, s.effective_size, s.mean_coancestry, s.founder_genome_equivalents,
                             s.effective_founders, s.generation_interval}) {
    EXPECT_FALSE(figure);
  }
  EXPECT_EQ(s.founders, 0);
  EXPECT_TRUE(s.years.empty());
}

TEST(Summary, NoInbreedingGivesAnIncreaseOfZeroAndNoNe) {
  // Three complete generations without a common ancestor.
  DemographicSummary s = summarize(pedigree_of({{0, 0, 2000, 0},
                                                {0, 0, 2000, 0},
                                                {0, 0, 2000, 0},
                                                {0, 0, 2000, 0},
                                                {1, 2, 2001, 0},
                                                {3, 4, 2001, 0},
                                                {5, 6, 2002, 1},
                                                {5, 6, 2002, 1}}));
  EXPECT_EQ(*s.mean_increase, 0.0);  // t = 2 for both animals of R
  // 1 / (2 x 0) is undefined, so the size is left without a value.
  EXPECT_FALSE(s.effective_size);
  EXPECT_EQ(*s.mean_inbreeding, 0.0);
}

TEST(Summary, YearsOutside1To2050HaveNoRow) {
  DemographicSummary s = summarize(pedigree_of({{0, 0, 0}, {0, 0, 2051}, {0, 0, -3}, {0, 0, 1}, {0, 0, 2050}}));
  // The years without births between 1 and 2050 get no row either.
  ASSERT_EQ(s.years.size(), 2u);
  EXPECT_EQ(s.years[0].year, 1);
  EXPECT_EQ(s.years[1].year, 2050);
}

}  // namespace
}  // namespace demografia
