#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "ranking.h"

namespace prolificidad {
namespace {

struct Entry {
  int id;
  float indice;
};

std::vector<int> ranked_ids(std::vector<float> keys) {
  std::vector<Entry> entries;
  for (std::size_t i = 0; i < keys.size(); ++i) entries.push_back({static_cast<int>(i), keys[i]});
  rank_by_index(entries);
  std::vector<int> ids;
  for (const Entry& entry : entries) ids.push_back(entry.id);
  return ids;
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(RankingTest, DescendingWithEqualIndexesInTheirFirstOrder) {
  EXPECT_EQ(ranked_ids({0.5f, 1.0f, -0.25f, 1.0f, 0.5f}), (std::vector<int>{1, 3, 0, 4, 2}));
  EXPECT_EQ(ranked_ids({0.0f, -0.0f, 0.0f}), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(ranked_ids({}), std::vector<int>{});
}

TEST(RankingTest, ComparisonsWithNotANumberNeverSwap) {
  // Traced by hand through the exchange sort with early exit.
  EXPECT_EQ(ranked_ids({1, kNaN, 3}), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(ranked_ids({kNaN, 1, 3}), (std::vector<int>{0, 2, 1}));
  EXPECT_EQ(ranked_ids({1, 2, kNaN, 3, 4}), (std::vector<int>{1, 0, 2, 4, 3}));
  EXPECT_EQ(ranked_ids({kNaN, kNaN, kNaN}), (std::vector<int>{0, 1, 2}));
}

// The exchange sort written out in full, as the reference for the fast path.
std::vector<int> exchange_sorted(std::vector<float> keys) {
  std::vector<int> ids(keys.size());
  for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = static_cast<int>(i);
  for (std::size_t pass = 1; pass < keys.size(); ++pass) {
    bool swapped = false;
    for (std::size_t j = 0; j + pass < keys.size(); ++j) {
      if (keys[j] < keys[j + 1]) {
        std::swap(keys[j], keys[j + 1]);
        std::swap(ids[j], ids[j + 1]);
        swapped = true;
      }
    }
    if (!swapped) break;
  }
  return ids;
}

TEST(RankingTest, SameOrderAsTheExchangeSortOnManyTies) {
  std::mt19937 random(20100);
  for (int round = 0; round < 50; ++round) {
    std::vector<float> keys(200);
    for (float& key : keys) key = static_cast<float>(static_cast<int>(random() % 21) - 10) / 4.0f;
    if (round % 5 == 0) keys[random() % keys.size()] = std::numeric_limits<float>::infinity();
    if (round % 7 == 0) keys[random() % keys.size()] = kNaN;
    EXPECT_EQ(ranked_ids(keys), exchange_sorted(keys)) << "round " << round;
  }
}

}  // namespace
}  // namespace prolificidad
