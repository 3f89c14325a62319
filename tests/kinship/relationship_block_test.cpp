#include "kinship/relationship_block.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "kinship/inbreeding.h"
#include "tests/kinship/closed_form_pedigrees.h"
#include "tests/kinship/table_builder.h"
#include "tests/support/dense_relationships.h"

namespace kinship {
namespace {

using testing::Entry;
using testing::make_table;

// Every pair of the block against the dense tabular matrix of the whole
// table, in double.
void expect_dense_values(const AnimalTable& table, const std::vector<int>& rows, int threads = 1) {
  RelationshipBlock block(table, rows, threads);
  const auto dense = herd::testing::dense_relationships(parents_of(table));
  ASSERT_EQ(block.size(), static_cast<int>(rows.size()));
  int differences = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (std::size_t j = 0; j < rows.size(); ++j) {
      const double want = dense[rows[i]][rows[j]];
      const double got = block.a(static_cast<int>(i), static_cast<int>(j));
      if (std::abs(got - want) > 1e-13 && ++differences <= 5) {
        ADD_FAILURE() << "a(" << rows[i] << "," << rows[j] << ") = " << got << ", dense tabular " << want;
      }
    }
  }
  EXPECT_EQ(differences, 0);
}

// The herd a random pedigree gives: earlier rows as parents, some unknown.
AnimalTable random_table(int n, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<Entry> entries;
  for (int code = 1; code <= n; ++code) {
    auto parent = [&]() { return code > 1 && random() % 5 != 0 ? 1 + static_cast<int>(random() % (code - 1)) : 0; };
    int sire = parent(), dam = parent();
    entries.push_back({code, sire, dam});
  }
  return make_table(entries);
}

// Mrode, Linear Models for the Prediction of Animal Breeding Values, Table 2.1:
// the published block of animals 3, 5 and 6, named out of order.
TEST(RelationshipBlock, MrodeTable21) {
  AnimalTable table = make_table({{1, 0, 0}, {2, 0, 0}, {3, 1, 2}, {4, 1, 0}, {5, 4, 3}, {6, 5, 2}});
  RelationshipBlock block(table, {6, 3, 5});
  EXPECT_EQ(block.a(0, 0), 1.125);
  EXPECT_EQ(block.a(0, 1), 0.5625);
  EXPECT_EQ(block.a(1, 0), 0.5625);
  EXPECT_EQ(block.a(0, 2), 0.6875);
  EXPECT_EQ(block.a(1, 2), 0.625);
  EXPECT_EQ(block.a(1, 1), 1.0);
  EXPECT_EQ(block.inbreeding(2), 0.125);
  EXPECT_EQ(block.fxy(0, 2), 0.34375);
  EXPECT_EQ(block.pedigree_animals(), 6);  // 6, 3, 5 and their ancestors 1, 2, 4
}

TEST(RelationshipBlock, RestsOnTheChosenAnimalsAndTheirAncestorsOnly) {
  // 7 and 8 have no ancestor in common with 5; 6 is nobody's ancestor.
  AnimalTable table =
      make_table({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 1, 2}, {6, 1, 2}, {7, 3, 4}, {8, 7, 0}});
  RelationshipBlock block(table, {5, 8});
  EXPECT_EQ(block.pedigree_animals(), 7);  // 5, 8 and 1, 2, 3, 4, 7; not 6
  EXPECT_EQ(block.a(0, 1), 0.0);
}

// Closed forms: a selfing line as deep as double precision can tell, a chain
// of full-sib matings, and an animal with one parent known.
TEST(RelationshipBlock, ClosedFormsOfHandWorkedPedigrees) {
  {
    SCOPED_TRACE("selfing line");
    AnimalTable table = testing::selfing_line(60);
    RelationshipBlock block(table, {60, 30, 2});
    EXPECT_EQ(block.inbreeding(0), 1.0 - std::ldexp(1.0, -59));
    EXPECT_EQ(block.inbreeding(1), 1.0 - std::ldexp(1.0, -29));
    EXPECT_EQ(block.inbreeding(2), 0.5);
    EXPECT_EQ(block.a(0, 1), block.a(1, 1));  // an ancestor of a selfing line: a(k, j) = a(j, j) for j < k
    EXPECT_EQ(block.pedigree_animals(), 60);
  }
  {
    SCOPED_TRACE("full-sib chain");
    const int generations = 25;
    AnimalTable table = testing::full_sib_chain(generations);
    const std::vector<double> f = testing::full_sib_inbreeding(generations);
    std::vector<int> rows;
    for (int g = 1; g <= generations; ++g) rows.push_back(2 * g + 1), rows.push_back(2 * g + 2);
    RelationshipBlock block(table, rows);
    for (int g = 1; g <= generations; ++g) {
      const int boar = 2 * (g - 1), sow = boar + 1;
      EXPECT_DOUBLE_EQ(block.inbreeding(boar), f[g]) << "generation " << g;
      EXPECT_DOUBLE_EQ(block.inbreeding(sow), f[g]) << "generation " << g;
      EXPECT_DOUBLE_EQ(block.a(boar, sow), 2.0 * f[g + 1]) << "generation " << g;
    }
  }
  {
    SCOPED_TRACE("one parent unknown");
    // 5 is the full-sib offspring of 3 x 4 (F = 1/4); 6 has 5 as its sire only.
    AnimalTable table = make_table({{1, 0, 0}, {2, 0, 0}, {3, 1, 2}, {4, 1, 2}, {5, 3, 4}, {6, 5, 0}});
    RelationshipBlock block(table, {5, 6});
    EXPECT_EQ(block.inbreeding(0), 0.25);
    EXPECT_EQ(block.inbreeding(1), 0.0);
    EXPECT_EQ(block.a(0, 1), 0.5 * 1.25);
  }
}

TEST(RelationshipBlock, AgreesWithTheDenseTabularMatrix) {
  for (unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    AnimalTable table = random_table(400, seed);
    std::vector<int> rows;
    for (int row = 400; row >= 1; row -= 3) rows.push_back(row);
    rows.push_back(400);  // a repeat
    rows.push_back(1);
    expect_dense_values(table, rows);
  }
  for (const char* name : {"real_cuvier_gazelle_948.csv", "real_hinterwald_cattle_1179.csv"}) {
    SCOPED_TRACE(name);
    AnimalTable table = testing::read_csv_pedigree(name);
    std::vector<int> rows;
    for (int row = 1; row <= table.animal_count(); row += 7) rows.push_back(row);
    expect_dense_values(table, rows, 4);
  }
}

TEST(RelationshipBlock, SameBitsWithAnyNumberOfThreads) {
  AnimalTable table = testing::read_csv_pedigree("real_cuvier_gazelle_948.csv");
  std::vector<int> rows;
  for (int row = table.animal_count(); row >= 1; row -= 2) rows.push_back(row);
  RelationshipBlock one(table, rows, 1);
  for (int threads : {2, 5, 16}) {
    RelationshipBlock many(table, rows, threads);
    for (int i = 0; i < one.size(); ++i) {
      for (int j = 0; j <= i; ++j) ASSERT_EQ(one.a(i, j), many.a(i, j)) << threads << " threads";
    }
  }
}

// A parent that stands after its offspring is unknown, as the
// single-precision matrix reads it: 2's sire 4 and dam 3 come later.
TEST(RelationshipBlock, AParentAfterItsOffspringIsUnknown) {
  AnimalTable table = make_table({{1, 0, 0}, {2, 4, 3}, {3, 0, 0}, {4, 1, 3}});
  RelationshipBlock block(table, {1, 2, 3, 4});
  EXPECT_EQ(block.a(0, 1), 0.0);
  EXPECT_EQ(block.a(1, 2), 0.0);
  EXPECT_EQ(block.a(1, 3), 0.0);
  EXPECT_EQ(block.a(1, 1), 1.0);
  EXPECT_EQ(block.a(2, 3), 0.5);
  EXPECT_EQ(block.pedigree_animals(), 4);
}

TEST(RelationshipBlock, NoChosenAnimal) {
  RelationshipBlock block(make_table({{1, 0, 0}}), {});
  EXPECT_EQ(block.size(), 0);
  EXPECT_EQ(block.pedigree_animals(), 0);
}

}  // namespace
}  // namespace kinship
