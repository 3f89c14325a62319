// The chosen animals' relationships as rows: every element the single
// precision of the exact double block (relationship_block.h), to the bit, in
// whichever form they are held; the sparse form taken when few pairs are
// related (founders, separate families) and only then; the same bits with
// any number of threads.
#include "kinship/relationship_rows.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "kinship/relationship_block.h"
#include "tests/kinship/table_builder.h"

namespace kinship {
namespace {

using testing::Entry;
using testing::make_table;

// `families` closed lines of `size` animals one after another, each animal
// with parents of its own line (some unknown), or one random herd when
// `families` is 1; with `crossings`, some dams taken from the line before.
AnimalTable lines(int families, int size, unsigned seed, int crossings = 0) {
  std::mt19937 random(seed);
  std::vector<Entry> entries;
  for (int f = 0; f < families; ++f) {
    const int first = 1 + f * size;
    for (int code = first; code < first + size; ++code) {
      auto parent = [&](int from) {
        return code > from && random() % 5 != 0 ? from + static_cast<int>(random() % (code - from)) : 0;
      };
      const int sire = parent(first);
      int dam = parent(first);
      if (f > 0 && crossings > 0 && static_cast<int>(random() % 100) < crossings)
        dam = first - 1 - static_cast<int>(random() % size);
      entries.push_back({code, sire, dam});
    }
  }
  return make_table(entries);
}

void expect_block_bits(const AnimalTable& table, const std::vector<int>& rows, bool sparse, int threads = 1) {
  const ChosenRelationships got = chosen_relationships(table, rows, threads);
  const RelationshipBlock block(table, rows, 1);
  ASSERT_EQ(got.rows.size(), static_cast<int>(rows.size()));
  EXPECT_EQ(got.rows.sparse(), sparse);
  EXPECT_EQ(got.pedigree_animals, block.pedigree_animals());
  int differences = 0;
  for (int i = 0; i < block.size(); ++i) {
    EXPECT_EQ(got.inbreeding[static_cast<std::size_t>(i)], block.inbreeding(i))
        << "F of " << rows[static_cast<std::size_t>(i)];
    std::vector<float> whole(rows.size(), 0.0f);
    got.rows.for_each_in_row(i, [&](int k, float element) { whole[static_cast<std::size_t>(k)] = element; });
    WholeRow spread(got.rows);
    const float* row = spread(i);
    for (int j = 0; j < block.size(); ++j) {
      const auto want = static_cast<float>(block.a(i, j));
      if ((got.rows.at(i, j) != want || whole[static_cast<std::size_t>(j)] != want || row[j] != want) &&
          ++differences <= 5) {
        ADD_FAILURE() << "a(" << rows[static_cast<std::size_t>(i)] << "," << rows[static_cast<std::size_t>(j)]
                      << ") = " << got.rows.at(i, j) << ", the block's " << want;
      }
    }
  }
  EXPECT_EQ(differences, 0);
}

std::vector<int> every(int step, int last, int from = 1) {
  std::vector<int> rows;
  for (int row = last; row >= from; row -= step) rows.push_back(row);
  return rows;
}

TEST(RelationshipRows, TheBlocksSinglePrecisionInEitherForm) {
  struct Herd {
    const char* name;
    AnimalTable table;
    std::vector<int> rows;
    bool sparse;
  };
  std::vector<int> repeated = every(3, 600, 400);
  repeated.push_back(600);
  repeated.push_back(1);
  const std::vector<Herd> herds = {
      {"founders", lines(300, 1, 1), every(1, 300), true},
      {"separate lines", lines(60, 30, 2), every(2, 1800), true},
      {"lines with a few crossings", lines(60, 30, 3, 2), every(1, 1800, 900), true},
      {"one herd", lines(1, 600, 4), repeated, false},
      {"a few large lines", lines(3, 200, 5), every(1, 600, 300), false},
  };
  for (const Herd& herd : herds) {
    SCOPED_TRACE(herd.name);
    expect_block_bits(herd.table, herd.rows, herd.sparse);
  }
}

TEST(RelationshipRows, SameBitsWithAnyNumberOfThreads) {
  for (int families : {1, 40}) {
    const AnimalTable table = lines(families, 1200 / families, 6);
    const std::vector<int> rows = every(2, 1200);
    const ChosenRelationships one = chosen_relationships(table, rows, 1);
    for (int threads : {3, 16}) {
      SCOPED_TRACE(std::to_string(families) + " families, " + std::to_string(threads) + " threads");
      expect_block_bits(table, rows, families > 1, threads);
    }
    EXPECT_EQ(one.rows.sparse(), families > 1);
  }
}

// A whole block given: sparse when at most one element in eight is not 0,
// or as asked.
TEST(RelationshipRows, AGivenBlockHeldAsItFits) {
  const int n = 16;
  std::vector<float> diagonal(n * n, 0.0f), full(n * n, 0.5f);
  for (int i = 0; i < n; ++i) diagonal[static_cast<std::size_t>(i * n + i)] = 1.0f;
  diagonal[1] = diagonal[n] = 0.25f;
  EXPECT_TRUE(RelationshipRows(n, diagonal).sparse());
  EXPECT_FALSE(RelationshipRows(n, full).sparse());
  const RelationshipRows asked(n, full, RelationshipRows::Form::sparse);
  ASSERT_TRUE(asked.sparse());
  EXPECT_EQ(asked.sparse_row(3).count, static_cast<std::size_t>(n));
  const RelationshipRows kept(n, diagonal, RelationshipRows::Form::dense);
  EXPECT_FALSE(kept.sparse());
  const RelationshipRows sparse(n, diagonal);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) EXPECT_EQ(sparse.at(i, j), diagonal[static_cast<std::size_t>(i * n + j)]);
  }
}

TEST(RelationshipRows, NoChosenAnimal) {
  const ChosenRelationships none = chosen_relationships(make_table({{1, 0, 0}}), {}, 4);
  EXPECT_EQ(none.rows.size(), 0);
  EXPECT_EQ(none.pedigree_animals, 0);
}

}  // namespace
}  // namespace kinship
