// The floor's two ways to F agree: the single-precision relationship matrix
// of the mating program and Meuwissen-Luo in double, on the sample herd and on
// generated herds, to the float matrix's precision.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "kinship/inbreeding.h"
#include "kinship/relationship_matrix.h"
#include "tests/kinship/herd_chain.h"
#include "tests/kinship/table_builder.h"

namespace kinship {
namespace {

// a(x,x) lies between 1 and 2, where floats are 2^-23 apart: the float
// matrix, rounding each of its sums, stays within a few such steps of the
// exact value. (On the herds of a few generations that the generator makes,
// every F is a sum of few enough powers of 1/2 that the two agree exactly.)
constexpr double kFloatPrecision = 4e-7;

double largest_difference(const AnimalTable& table) {
  RelationshipMatrix matrix(table);
  Inbreeding exact = meuwissen_luo(table);
  double largest = 0.0;
  for (int row = 1; row <= table.animal_count(); ++row) {
    largest = std::max(largest, std::abs(static_cast<double>(matrix.inbreeding(row)) - exact.coefficient[row]));
  }
  return largest;
}

TEST(TwoInbreedingMethods, AgreeOnTheSampleHerd) {
  AnimalTable table = testing::table_through_the_chain(testing::file_contents(HERD_SAMPLE_GENEA_TXT));
  ASSERT_EQ(table.animal_count(), 3000);
  EXPECT_LE(largest_difference(table), kFloatPrecision);
}

TEST(TwoInbreedingMethods, AgreeOnGeneratedHerds) {
  struct Herd {
    int animals;
    std::uint64_t seed;
  };
  for (Herd herd : {Herd{200, 3}, Herd{1500, 11}, Herd{5000, 1}, Herd{5000, 29}}) {
    SCOPED_TRACE(std::to_string(herd.animals) + " animals, seed " + std::to_string(herd.seed));
    AnimalTable table = testing::table_through_the_chain(testing::generated_genea_txt(herd.animals, herd.seed));
    ASSERT_EQ(table.animal_count(), herd.animals);
    EXPECT_LE(largest_difference(table), kFloatPrecision);
  }
}

// Studbooks many generations deep, where the float matrix rounds.
TEST(TwoInbreedingMethods, AgreeOnRealPedigrees) {
  for (const char* name : {"real_cuvier_gazelle_948.csv", "real_hinterwald_cattle_1179.csv"}) {
    SCOPED_TRACE(name);
    EXPECT_LE(largest_difference(testing::read_csv_pedigree(name)), kFloatPrecision);
  }
}

}  // namespace
}  // namespace kinship
