#include "demografia/generation_interval.h"

#include <gtest/gtest.h>

#include "tests/demografia/pedigree_builder.h"

namespace demografia {
namespace {

using testing::pedigree_of;

TEST(GenerationInterval, AgesGoToThePathwayOfTheParentSlotAndTheSexOfTheOffspring) {
  kinship::AnimalTable p = pedigree_of({
      {0, 0, 2000, 0, 'M'},  // 1 boar, not active
      {0, 0, 2001, 0, 'F'},  // 2 sow, not active
      {1, 2, 2003, 1, 'M'},  // 3 son: sire 3 years, dam 2
      {1, 2, 2004, 1, 'F'},  // 4 daughter: sire 4, dam 3
      {3, 4, 2007, 1, 'F'},  // 5 daughter: sire 4, dam 3
      {1, 4, 2008, 1, ' '},  // 6 sex not recorded: 8 and 4, only in the total
      {0, 2, 2006, 1, 'M'},  // 7 son of an unknown sire: dam 5
      {1, 0, 0, 1, 'M'},     // 8 no birth year: no age
      {0, 0, 0, 0, 'M'},     // 9 boar without a birth year
      {9, 2, 2009, 1, 'F'},  // 10 daughter: only the dam's age, 8
      {1, 2, 2010, 0, 'F'},  // 11 not active: not in R
  });
  Pathways w = generation_intervals(p, reference_population(p));
  EXPECT_EQ(w[0].label, "Padre-hijo");
  EXPECT_EQ(w[0].count, 1);
  EXPECT_EQ(*w[0].mean(), 3.0);
  EXPECT_EQ(w[1].label, "Padre-hija");
  EXPECT_EQ(w[1].count, 2);
  EXPECT_EQ(*w[1].mean(), 4.0);
  EXPECT_EQ(w[2].label, "Madre-hijo");
  EXPECT_EQ(w[2].count, 2);
  EXPECT_EQ(*w[2].mean(), 3.5);
  EXPECT_EQ(w[3].label, "Madre-hija");
  EXPECT_EQ(w[3].count, 3);
  EXPECT_DOUBLE_EQ(*w[3].mean(), (3 + 3 + 8) / 3.0);
  EXPECT_EQ(w[4].label, "Total");
  EXPECT_EQ(w[4].count, 10);
  EXPECT_DOUBLE_EQ(*w[4].mean(), (3 + 2 + 4 + 3 + 4 + 3 + 8 + 4 + 5 + 8) / 10.0);
}

TEST(GenerationInterval, NothingGatheredLeavesTheMeansUndefined) {
  Pathways w = generation_intervals(pedigree_of({{0, 0, 2000}, {0, 0, 2001}}), {1, 2});
  for (const Pathway& pathway : w) {
    EXPECT_EQ(pathway.count, 0);
    EXPECT_FALSE(pathway.mean());
  }
}

}  // namespace
}  // namespace demografia
