// The block of the active animals of herds that come through the pedigree
// chain, against the dense tabular matrix in double of the whole herd and
// against the mating program's single-precision matrix.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kinship/inbreeding.h"
#include "kinship/relationship_block.h"
#include "kinship/relationship_matrix.h"
#include "tests/kinship/herd_chain.h"
#include "tests/support/dense_relationships.h"

namespace kinship {
namespace {

TEST(RelationshipBlockOnGeneratedHerds, EqualsTheDenseMatrixAndTheFloatMatrixToItsPrecision) {
  for (std::uint64_t seed : {2u, 5u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    AnimalTable table = testing::table_through_the_chain(testing::generated_genea_txt(1500, seed));
    std::vector<int> active;
    for (int row = 1; row <= table.animal_count(); ++row) {
      if (table[row].active()) active.push_back(row);
    }
    ASSERT_GT(active.size(), 50u);
    RelationshipBlock block(table, active);
    const auto dense = herd::testing::dense_relationships(parents_of(table));
    RelationshipMatrix matrix(table);
    double largest_dense = 0.0, largest_float = 0.0;
    for (std::size_t i = 0; i < active.size(); ++i) {
      for (std::size_t j = 0; j <= i; ++j) {
        const double a = block.a(static_cast<int>(i), static_cast<int>(j));
        largest_dense = std::max(largest_dense, std::abs(a - dense[active[i]][active[j]]));
        largest_float = std::max(largest_float, std::abs(a - matrix.a(active[i], active[j])));
      }
    }
    EXPECT_LE(largest_dense, 1e-14);
    EXPECT_LE(largest_float, 4e-7);
    EXPECT_LT(block.pedigree_animals(), table.animal_count());  // the active animals and their ancestors only
  }
}

}  // namespace
}  // namespace kinship
