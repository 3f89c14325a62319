/*
 * Checks how the genes of a reference population are traced back to founders, and the figures
 * computed from that. The tests first compute the contributions of a pedigree and a reference,
 * then pass them to the founder figures or, together with the inbreeding coefficients and the
 * reference size, to the mean coancestry. Founder results are compared with hand-worked fractions,
 * and mean coancestry with a direct average over a relationship matrix, either typed in or built
 * by the tabular method.
 */
#include "demografia/contributions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "tests/demografia/pedigree_builder.h"

namespace demografia {
namespace {

using testing::pedigree_of;

// Takes a copy, so that shares can be compared without relying on the order in which founders are
// listed.
std::vector<double> sorted(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values;
}

// Mean coancestry straight from a relationship matrix: (1/n^2) sum a(i,j)/2.
double coancestry_from(const std::vector<std::vector<double>>& a, const std::vector<int>& reference) {
  // The double loop visits ordered pairs, so i,j and j,i both count and so does each animal with
  // itself; that is why the divisor is n^2. For reference {6} of the first matrix below the result
  // is 1.125 / 2 = 0.5625. The reference must not be empty, or this divides zero by zero.
  double sum = 0.0;
  for (int i : reference)
    for (int j : reference) sum += a[i][j] / 2.0;
  return sum / (static_cast<double>(reference.size()) * static_cast<double>(reference.size()));
}

TEST(Contributions, OneUnknownParentPassesItsHalfToAFounderOfItsOwn) {
  // 1, 2 founders; 3 = 1 x unknown; 4 = 3 x 2, the only animal of R.
  kinship::AnimalTable p = pedigree_of({{0, 0}, {0, 0}, {1, 0}, {3, 2}});
  // Weights halve at each step back: 4 starts with 1, gives 0.5 to 3 and 0.5 to 2, and 3 gives
  // 0.25 to 1 and 0.25 to its unknown dam. That dam has no row, so it shows up only among the
  // founder shares.
  Contributions c = compute_contributions(p, {4});
  EXPECT_EQ(c.weight[4], 1.0);
  EXPECT_EQ(c.weight[3], 0.5);
  EXPECT_EQ(c.weight[2], 0.5);
  EXPECT_EQ(c.weight[1], 0.25);
  EXPECT_EQ(sorted(c.founder_shares), (std::vector<double>{0.25, 0.25, 0.5}));  // 3's dam, 1, 2

  FounderFigures f = founder_figures(c);
  EXPECT_EQ(f.founders, 3);
  // The sum of squared shares is 0.0625 + 0.0625 + 0.25 = 0.375.
  EXPECT_DOUBLE_EQ(*f.effective_founders, 1.0 / 0.375);
}

TEST(Contributions, FoundersOutsideTheAncestryOfRDoNotCount) {
  // R = {3, 4}: 3 = 1 x 2, 4 a founder of its own; founder 5 has no offspring in R.
  kinship::AnimalTable p = pedigree_of({{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 2}, {0, 0}, {0, 0, 0, 0}});
  std::vector<int> reference = reference_population(p);
  ASSERT_EQ(reference, (std::vector<int>{3, 4}));
  // Each of the two reference animals starts with 1/2. Animal 3 splits its half between 1 and 2,
  // while 4 has no known parents and keeps its half as a founder.
  Contributions c = compute_contributions(p, reference);
  FounderFigures f = founder_figures(c);
  EXPECT_EQ(f.founders, 3);  // 1 and 2 with a quarter each, 4 with a half
  EXPECT_DOUBLE_EQ(*f.effective_founders, 1.0 / (0.0625 + 0.0625 + 0.25));
  EXPECT_DOUBLE_EQ(std::accumulate(c.founder_shares.begin(), c.founder_shares.end(), 0.0), 1.0);
}

TEST(Contributions, EmptyReferenceHasNoFigures) {
  kinship::AnimalTable p;
  Contributions c = compute_contributions(p, {});
  EXPECT_EQ(founder_figures(c).founders, 0);
  EXPECT_FALSE(founder_figures(c).effective_founders);
  // A reference size of 0 must give an empty optional rather than a division by zero.
  EXPECT_FALSE(mean_coancestry(c, testing::inbreeding_of(p), 0));
}

TEST(MeanCoancestry, MatchesThePublishedMatrixOfMrodeTable21) {
  kinship::AnimalTable p = pedigree_of({{0, 0}, {0, 0}, {1, 2}, {1, 0}, {4, 3}, {5, 2}});
  // Mrode, Table 2.1: the relationship matrix as published.
  const std::vector<std::vector<double>> a = {
      {},
      {0, 1.0000, 0.0000, 0.5000, 0.5000, 0.5000, 0.2500},
      {0, 0.0000, 1.0000, 0.5000, 0.0000, 0.2500, 0.6250},
      {0, 0.5000, 0.5000, 1.0000, 0.2500, 0.6250, 0.5625},
      {0, 0.5000, 0.0000, 0.2500, 1.0000, 0.6250, 0.3125},
      {0, 0.5000, 0.2500, 0.6250, 0.6250, 1.1250, 0.6875},
      {0, 0.2500, 0.6250, 0.5625, 0.3125, 0.6875, 1.1250},
  };
  kinship::Inbreeding inbreeding = testing::inbreeding_of(p);
  // The references cover the whole herd, a parent with its offspring, a single animal and a
  // scattered subset, so weights are checked both when reference animals descend from one another
  // and when they do not.
  for (const std::vector<int>& reference :
       {std::vector<int>{1, 2, 3, 4, 5, 6}, std::vector<int>{5, 6}, std::vector<int>{6}, std::vector<int>{2, 4, 6}}) {
    Contributions c = compute_contributions(p, reference);
    EXPECT_DOUBLE_EQ(*mean_coancestry(c, inbreeding, reference.size()), coancestry_from(a, reference));
  }
}

TEST(MeanCoancestry, MatchesThePublishedFullSibExample) {
  kinship::AnimalTable p = pedigree_of({{0, 0}, {0, 0}, {0, 0}, {0, 0}, {1, 2}, {1, 2}, {3, 4}, {5, 6}});
  // The 8-animal full-sib teaching example: its published matrix.
  const std::vector<std::vector<double>> a = {
      {},
      {0, 1.00, 0.00, 0.00, 0.00, 0.50, 0.50, 0.00, 0.50},
      {0, 0.00, 1.00, 0.00, 0.00, 0.50, 0.50, 0.00, 0.50},
      {0, 0.00, 0.00, 1.00, 0.00, 0.00, 0.00, 0.50, 0.00},
      {0, 0.00, 0.00, 0.00, 1.00, 0.00, 0.00, 0.50, 0.00},
      {0, 0.50, 0.50, 0.00, 0.00, 1.00, 0.50, 0.00, 0.75},
      {0, 0.50, 0.50, 0.00, 0.00, 0.50, 1.00, 0.00, 0.75},
      {0, 0.00, 0.00, 0.50, 0.50, 0.00, 0.00, 1.00, 0.00},
      {0, 0.50, 0.50, 0.00, 0.00, 0.75, 0.75, 0.00, 1.25},
  };
  kinship::Inbreeding inbreeding = testing::inbreeding_of(p);
  // In {7, 8} the two animals are unrelated, so only their own diagonals count: (1.00 + 1.25) / 2
  // / 4 = 0.28125.
  for (const std::vector<int>& reference : {std::vector<int>{7, 8}, std::vector<int>{5, 6, 7, 8}}) {
    Contributions c = compute_contributions(p, reference);
    EXPECT_DOUBLE_EQ(*mean_coancestry(c, inbreeding, reference.size()), coancestry_from(a, reference));
  }
}

TEST(MeanCoancestry, AgreesWithTheTabularMatrixOnRealPedigrees) {
  for (const char* file : {"real_cuvier_gazelle_948.csv", "real_hinterwald_cattle_1179.csv"}) {
    kinship::AnimalTable p = testing::read_csv_pedigree(file, file[5] == 'c' ? 2010 : 1990);
    std::vector<int> reference = reference_population(p);
    // The reference population falls back to all animals when none is active, so this makes sure
    // the year threshold really picked out a subset.
    ASSERT_LT(reference.size(), static_cast<std::size_t>(p.animal_count())) << file;
    Contributions c = compute_contributions(p, reference);
    double expected = coancestry_from(testing::tabular_relationships(p), reference);
    EXPECT_NEAR(*mean_coancestry(c, testing::inbreeding_of(p), reference.size()), expected, 1e-12) << file;
    EXPECT_NEAR(std::accumulate(c.founder_shares.begin(), c.founder_shares.end(), 0.0), 1.0, 1e-12) << file;
  }
}

}  // namespace
}  // namespace demografia
