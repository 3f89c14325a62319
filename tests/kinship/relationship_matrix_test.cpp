#include "kinship/relationship_matrix.h"
#include "tests/support/straightforward_matrix.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "tests/kinship/table_builder.h"

namespace kinship {
namespace {

using testing::Entry;
using testing::make_table;
using testing::read_csv_pedigree;

// Every element of the N x N block, bit for bit, against the plain loop.
void expect_same_bits(const AnimalTable& table, int threads = 1) {
  RelationshipMatrix matrix(table, threads);
  int n = table.animal_count();
  herd::testing::StraightforwardMatrix expected(table, n);
  int differences = 0;
  for (int x = 1; x <= n; ++x) {
    for (int y = 1; y <= n; ++y) {
      float want = expected.a(x, y);
      float got = matrix.a(x, y);
      if (std::memcmp(&want, &got, sizeof want) != 0 && ++differences <= 5) {
        ADD_FAILURE() << "a(" << x << "," << y << ") = " << got << ", plain loop gives " << want;
      }
    }
  }
  EXPECT_EQ(differences, 0);
}

// Mrode, Linear Models for the Prediction of Animal Breeding Values, Table 2.1.
TEST(RelationshipMatrix, MrodeTable21) {
  AnimalTable table = make_table({{1, 0, 0}, {2, 0, 0}, {3, 1, 2}, {4, 1, 0}, {5, 4, 3}, {6, 5, 2}});
  const float published[6][6] = {
      {1.0000f, 0.0000f, 0.5000f, 0.5000f, 0.5000f, 0.2500f}, {0.0000f, 1.0000f, 0.5000f, 0.0000f, 0.2500f, 0.6250f},
      {0.5000f, 0.5000f, 1.0000f, 0.2500f, 0.6250f, 0.5625f}, {0.5000f, 0.0000f, 0.2500f, 1.0000f, 0.6250f, 0.3125f},
      {0.5000f, 0.2500f, 0.6250f, 0.6250f, 1.1250f, 0.6875f}, {0.2500f, 0.6250f, 0.5625f, 0.3125f, 0.6875f, 1.1250f},
  };
  RelationshipMatrix matrix(table);
  for (int x = 1; x <= 6; ++x) {
    for (int y = 1; y <= 6; ++y) EXPECT_EQ(matrix.a(x, y), published[x - 1][y - 1]) << x << "," << y;
  }
  EXPECT_EQ(matrix.inbreeding(5), 0.125f);
  EXPECT_EQ(matrix.inbreeding(6), 0.125f);
  EXPECT_EQ(matrix.fxy(5, 6), 0.34375f);
}

// An 8-animal teaching example with a full-sib mating (animal 8).
TEST(RelationshipMatrix, FullSibMatingExample) {
  AnimalTable table =
      make_table({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 1, 2}, {6, 1, 2}, {7, 3, 4}, {8, 5, 6}});
  const float published[8][8] = {
      {1.00f, 0.00f, 0.00f, 0.00f, 0.50f, 0.50f, 0.00f, 0.50f},
      {0.00f, 1.00f, 0.00f, 0.00f, 0.50f, 0.50f, 0.00f, 0.50f},
      {0.00f, 0.00f, 1.00f, 0.00f, 0.00f, 0.00f, 0.50f, 0.00f},
      {0.00f, 0.00f, 0.00f, 1.00f, 0.00f, 0.00f, 0.50f, 0.00f},
      {0.50f, 0.50f, 0.00f, 0.00f, 1.00f, 0.50f, 0.00f, 0.75f},
      {0.50f, 0.50f, 0.00f, 0.00f, 0.50f, 1.00f, 0.00f, 0.75f},
      {0.00f, 0.00f, 0.50f, 0.50f, 0.00f, 0.00f, 1.00f, 0.00f},
      {0.50f, 0.50f, 0.00f, 0.00f, 0.75f, 0.75f, 0.00f, 1.25f},
  };
  RelationshipMatrix matrix(table);
  for (int x = 1; x <= 8; ++x) {
    for (int y = 1; y <= 8; ++y) EXPECT_EQ(matrix.a(x, y), published[x - 1][y - 1]) << x << "," << y;
  }
  EXPECT_EQ(matrix.inbreeding(8), 0.25f);
}

TEST(RelationshipMatrix, SmallFamilies) {
  // 1, 2, 3 founders; 4, 5 full sibs of 1 x 2; 6 half sib of 4 (1 x 3);
  // 7 with only its dam (the inbred 9) known; 8 = 4 x 5; 9 = 4 x 5.
  AnimalTable table =
      make_table({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 1, 2}, {5, 1, 2}, {6, 1, 3}, {7, 0, 0}, {8, 4, 5}, {9, 0, 8}});
  RelationshipMatrix matrix(table);
  struct Pair {
    int x, y;
    float a;
    const char* what;
  };
  const Pair pairs[] = {
      {1, 2, 0.0f, "two founders"},
      {1, 1, 1.0f, "a founder with itself"},
      {1, 4, 0.5f, "parent and offspring"},
      {4, 5, 0.5f, "full sibs"},
      {4, 6, 0.25f, "half sibs"},
      {8, 8, 1.25f, "offspring of a full-sib mating"},
      {9, 9, 1.0f, "one known parent, however inbred"},
      {8, 9, 0.625f, "an inbred parent and its offspring"},
  };
  for (const Pair& p : pairs) {
    EXPECT_EQ(matrix.a(p.x, p.y), p.a) << p.what;
    EXPECT_EQ(matrix.a(p.y, p.x), p.a) << p.what << " (mirror)";
  }
  EXPECT_EQ(matrix.inbreeding(8), 0.25f);
  EXPECT_EQ(matrix.fxy(4, 5), 0.25f);
  EXPECT_EQ(matrix.fxy(4, 6), 0.125f);
  EXPECT_EQ(matrix.fxy(4, 4), 0.5f);
}

// A parent that stands after its offspring: the terms that the row-by-row
// order has not reached yet read as 0, with no message.
TEST(RelationshipMatrix, ForwardParentCodeReadsZero) {
  // 2's sire is 4, which comes later; 4 is the offspring of 1 x 3.
  AnimalTable table = make_table({{1, 0, 0}, {2, 4, 3}, {3, 0, 0}, {4, 1, 3}, {5, 2, 2}});
  RelationshipMatrix matrix(table);
  // a(1,2) = (a(1,3) + a(1,4)) / 2 with a(1,4) not reached yet: 0.
  EXPECT_EQ(matrix.a(1, 2), 0.0f);
  // 4 is 2's sire, yet a(2,4) = (a(2,3) + a(2,1)) / 2 = 0: row 2 found none of its parents.
  EXPECT_EQ(matrix.a(2, 4), 0.0f);
  // a(2,2) = 1: its parents' element a(4,3) has not been reached.
  EXPECT_EQ(matrix.a(2, 2), 1.0f);
  // Row 3: a(3,4) = (a(3,3) + a(3,1)) / 2 = 0.5.
  EXPECT_EQ(matrix.a(3, 4), 0.5f);
  // 5 = 2 x 2: a(5,5) = 1 + a(2,2) / 2 = 1.5, its parents' term read in row 2.
  EXPECT_EQ(matrix.a(5, 5), 1.5f);
  expect_same_bits(table);
}

TEST(RelationshipMatrix, SelfParentAndDiagonalOfLaterParents) {
  // 1 names itself as sire; 2's parents are 3 and 4, both after it; 3's are 2 and 3.
  AnimalTable table = make_table({{1, 1, 0}, {2, 3, 4}, {3, 2, 3}, {4, 0, 0}, {5, 3, 3}});
  RelationshipMatrix matrix(table);
  EXPECT_EQ(matrix.a(1, 1), 1.0f);  // one parent known
  EXPECT_EQ(matrix.a(2, 2), 1.0f);  // a(3,4) not reached: 0
  // a(2,3) = (a(2,3) + a(2,2)) / 2, its own element read as 0 while computed.
  EXPECT_EQ(matrix.a(2, 3), 0.5f);
  EXPECT_EQ(matrix.a(3, 3), 1.25f);   // 1 + a(2,3) / 2
  EXPECT_EQ(matrix.a(5, 5), 1.625f);  // 1 + a(3,3) / 2
  expect_same_bits(table);
}

TEST(RelationshipMatrix, EmptyPedigree) {
  AnimalTable table;
  RelationshipMatrix matrix(table);
  EXPECT_EQ(matrix.size(), 0);
}

// Pedigrees large enough to span many blocks of rows, a last block full or
// not: with every parent before its offspring, and with every kind of parent
// reference (unknown, earlier, the animal itself, later ones); on one thread
// and on several, which share the blocks and wait for one another.
TEST(RelationshipMatrix, RandomPedigreesMatchThePlainLoop) {
  std::mt19937 random(20100);
  for (bool later_parents : {false, true}) {
    for (int n : {1, 2, 31, 32, 33, 63, 64, 65, 129, 700}) {
      std::vector<Entry> entries;
      for (int i = 1; i <= n; ++i) {
        auto parent = [&]() {
          int kind = static_cast<int>(random() % 10);
          if (kind < 2 || i == 1) return 0;
          if (kind == 9 && later_parents) return 1 + static_cast<int>(random() % n);
          return 1 + static_cast<int>(random() % (i - 1));
        };
        int sire = parent();
        int dam = parent();
        entries.push_back({i, sire, dam});
      }
      AnimalTable table = make_table(entries);
      for (int threads : {1, 2, 3, 4}) {
        SCOPED_TRACE("N = " + std::to_string(n) + (later_parents ? ", later parents" : "") + ", " +
                     std::to_string(threads) + " threads");
        expect_same_bits(table, threads);
      }
    }
  }
}

// A herd large enough that threads take blocks of rows while earlier blocks are
// still being filled: a block that did not wait for the columns it copies from
// earlier ones would read them unfilled.
TEST(RelationshipMatrix, ThreadsWaitForEarlierBlocks) {
  std::mt19937 random(1998);
  std::vector<Entry> entries;
  const int n = 3000;
  for (int i = 1; i <= n; ++i) {
    int window = std::min(i - 1, 400);  // parents born shortly before
    auto parent = [&]() { return window == 0 ? 0 : i - 1 - static_cast<int>(random() % window); };
    entries.push_back({i, parent(), parent()});
  }
  AnimalTable table = make_table(entries);
  for (int threads : {2, 4}) {
    SCOPED_TRACE(std::to_string(threads) + " threads");
    expect_same_bits(table, threads);
  }
}

TEST(RelationshipMatrix, RealPedigreesMatchThePlainLoop) {
  for (const char* name : {"real_cuvier_gazelle_948.csv", "real_hinterwald_cattle_1179.csv"}) {
    SCOPED_TRACE(name);
    expect_same_bits(read_csv_pedigree(name), 3);
  }
}

TEST(RelationshipMatrix, GazelleStudbookIsHeavilyInbred) {
  AnimalTable table = read_csv_pedigree("real_cuvier_gazelle_948.csv");
  ASSERT_EQ(table.animal_count(), 948);
  RelationshipMatrix matrix(table);
  double sum = 0;
  for (int x = 1; x <= 948; ++x) {
    EXPECT_GE(matrix.a(x, x), 1.0f);
    EXPECT_LE(matrix.a(x, x), 2.0f);
    sum += matrix.inbreeding(x);
  }
  EXPECT_NEAR(sum / 948, 0.21, 0.03);
}

}  // namespace
}  // namespace kinship
