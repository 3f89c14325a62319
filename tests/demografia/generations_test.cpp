/*
 * Checks count_generations on small pedigrees whose depths can be worked out by hand. The result
 * is indexed by animal row, from 1, and holds three measures of known ancestry. The maximum
 * follows the deepest known line, the complete count stops at the first generation with a gap, and
 * the equivalent adds, for each known parent, half of that parent's own value plus one.
 */
#include "demografia/generations.h"

#include <gtest/gtest.h>

#include "tests/demografia/pedigree_builder.h"

namespace demografia {
namespace {

using testing::pedigree_of;

TEST(Generations, WorkedOutOnMrodeTable21) {
  // 1, 2 founders; 3 = 1 x 2; 4 = 1 x unknown; 5 = 4 x 3; 6 = 5 x 2.
  auto g = count_generations(pedigree_of({{0, 0}, {0, 0}, {1, 2}, {1, 0}, {4, 3}, {5, 2}}));
  struct Expected {
    int maximum, complete;
    double equivalent;
  };
  // The empty first entry fills index 0, so that expected[row] and g[row] speak of the same
  // animal. Row 5 = 4 x 3 gets (0.5 + 1) / 2 + (1 + 1) / 2 = 1.75.
  const Expected expected[] = {
      {}, {0, 0, 0.0}, {0, 0, 0.0}, {1, 1, 1.0}, {1, 0, 0.5}, {2, 1, 1.75}, {3, 1, 1.875},
  };
  for (int row = 1; row <= 6; ++row) {
    EXPECT_EQ(g[row].maximum, expected[row].maximum) << "animal " << row;
    EXPECT_EQ(g[row].complete, expected[row].complete) << "animal " << row;
    // Sums of halves, quarters and eighths are exact in binary, so plain equality is enough.
    EXPECT_EQ(g[row].equivalent, expected[row].equivalent) << "animal " << row;
  }
}

TEST(Generations, OneSidedLineCountsMaximumButNotComplete) {
  // A line of sires only: 1, then 2 = 1 x ?, 3 = 2 x ?, 4 = 3 x ?.
  auto g = count_generations(pedigree_of({{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
  EXPECT_EQ(g[4].maximum, 3);
  // The unknown dam of row 4 already breaks its first generation, however long the line of sires.
  EXPECT_EQ(g[4].complete, 0);
  EXPECT_EQ(g[4].equivalent, 0.5 + 0.25 + 0.125);
}

TEST(Generations, ThreeFullGenerationsAreThreeOfEach) {
  // 8 founders, 4 parents, 2 grandparents' offspring, 1 animal at the end.
  auto g = count_generations(pedigree_of({{0, 0},
                                          {0, 0},
                                          {0, 0},
                                          {0, 0},
                                          {0, 0},
                                          {0, 0},
                                          {0, 0},
                                          {0, 0},
                                          {1, 2},
                                          {3, 4},
                                          {5, 6},
                                          {7, 8},
                                          {9, 10},
                                          {11, 12},
                                          {13, 14}}));
  EXPECT_EQ(g[15].maximum, 3);
  EXPECT_EQ(g[15].complete, 3);
  // 2 parents x 1/2 + 4 grandparents x 1/4 + 8 founders x 1/8 = 3.
  EXPECT_EQ(g[15].equivalent, 3.0);
}

}  // namespace
}  // namespace demografia
