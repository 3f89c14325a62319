/*
 * Checks the mean increase in coancestry over the pairs of the reference population, and the
 * effective size drawn from it, in two ways. Small herds have answers worked out by hand,
 * including those where one or both figures are undefined. Two real pedigrees have the same mean
 * rebuilt pair by pair from the dense relationship matrix. Both tests go through one helper, which
 * derives the reference population, inbreeding and generation counts from the same table, so these
 * inputs always index the same rows.
 */
#include "demografia/coancestry_increase.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/demografia/pedigree_builder.h"

namespace demografia {
namespace {

using testing::pedigree_of;

CoancestryIncrease of(const kinship::AnimalTable& p) {
  return coancestry_increase(p, reference_population(p), testing::inbreeding_of(p), count_generations(p));
}

TEST(CoancestryIncrease, WorkedSmallHerds) {
  struct Case {
    const char* what;
    std::vector<testing::Entry> herd;
    std::optional<double> mean_increase, effective_size;
  };
  // A pair contributes 1 - (1 - C)^(1/g), and the size is 1 / (2 * mean). Full sibs give 1 - 0.75
  // = 0.25 and size 2; adding founder 5 makes three pairs, two of them contributing 0, so the mean
  // falls to 0.25 / 3 and the size rises to 6.
  const Case cases[] = {
      {"full sibs 3 and 4 of founders: C = 1/4, g = 1", {{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 2}, {1, 2}}, 0.25, 2.0},
      {"and an active founder 5: its two pairs have g = 1/2 and C = 0",
       {{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 2}, {1, 2}, {0, 0}},
       0.25 / 3,
       6.0},
      {"full sibs 5, 6 of full sibs: C = 3/8, g = 2",
       {{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 2, 0, 0}, {1, 2, 0, 0}, {3, 4}, {3, 4}},
       1.0 - std::sqrt(0.625),
       1.0 / (2.0 * (1.0 - std::sqrt(0.625)))},
      {"two active founders: no pair with g > 0", {{0, 0}, {0, 0}}, std::nullopt, std::nullopt},
      {"one animal: no pair", {{0, 0}}, std::nullopt, std::nullopt},
      {"unrelated non-founders: the increase is 0, no Nec",
       {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {1, 2}, {3, 4}},
       0.0,
       std::nullopt},
  };
  for (const Case& c : cases) {
    CoancestryIncrease got = of(pedigree_of(c.herd));
    // Both optionals must agree on presence before either is dereferenced below, hence ASSERT and
    // not EXPECT.
    ASSERT_EQ(got.mean_increase.has_value(), c.mean_increase.has_value()) << c.what;
    ASSERT_EQ(got.effective_size.has_value(), c.effective_size.has_value()) << c.what;
    if (c.mean_increase) {
      EXPECT_DOUBLE_EQ(*got.mean_increase, *c.mean_increase) << c.what;
    }
    if (c.effective_size) {
      EXPECT_DOUBLE_EQ(*got.effective_size, *c.effective_size) << c.what;
    }
  }
}

TEST(CoancestryIncrease, RealPedigreesAgreeWithTheTabularMatrix) {
  for (const char* file : {"real_cuvier_gazelle_948.csv", "real_hinterwald_cattle_1179.csv"}) {
    kinship::AnimalTable p = testing::read_csv_pedigree(file, file[5] == 'c' ? 2010 : 1990);
    const std::vector<int> reference = reference_population(p);
    const std::vector<Generations> t = count_generations(p);
    auto a = testing::tabular_relationships(p);
    double sum = 0.0;
    long pairs = 0;
    for (std::size_t i = 0; i < reference.size(); ++i) {
      // Starting at i + 1 takes each unordered pair once and leaves out an animal with itself.
      for (std::size_t m = i + 1; m < reference.size(); ++m) {
        const int j = reference[i], k = reference[m];
        const double g = (t[j].equivalent + t[k].equivalent) / 2;
        // Two founders have g = 0, which would divide by zero in the exponent; such a pair is left
        // out of the count as well as the sum.
        if (g <= 0) continue;
        sum += 1.0 - std::pow(1.0 - a[j][k] / 2, 1.0 / g);
        ++pairs;
      }
    }
    CoancestryIncrease got = of(p);
    ASSERT_GT(pairs, 1000) << file;
    EXPECT_NEAR(*got.mean_increase, sum / pairs, 1e-12) << file;
    EXPECT_GT(*got.mean_increase, 0.0) << file;
  }
}

}  // namespace
}  // namespace demografia
