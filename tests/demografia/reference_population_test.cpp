/*
 * Checks that the reference population is the rows whose fourth column is 1, that it falls back to
 * all rows when none has it, and that an empty table gives an empty list.
 */
#include "demografia/reference_population.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/demografia/pedigree_builder.h"

namespace demografia {
namespace {

TEST(ReferencePopulation, TheActiveAnimalsOrElseAll) {
  using testing::pedigree_of;
  EXPECT_EQ(reference_population(pedigree_of({{0, 0, 0, 0}, {0, 0, 0, 1}, {0, 0, 0, 2}})), std::vector<int>{2});
  EXPECT_EQ(reference_population(pedigree_of({{0, 0, 0, 0}, {0, 0, 0, 2}})), (std::vector<int>{1, 2}));
  EXPECT_TRUE(reference_population(kinship::AnimalTable()).empty());
}

}  // namespace
}  // namespace demografia
