#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "prolificidad/ranking.h"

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

// The order worked out without sorting. A comparison with a value that is
// not a number is false, so the exchange sort never moves such a value and
// never moves another across it: the values between two of them stay between
// them. Inside each such stretch the order is the stable descending one, so
// an entry's place there is the count of entries greater than it plus the
// count of equal ones before it.
std::vector<int> order_by_counting(const std::vector<float>& keys) {
  std::vector<int> ids(keys.size());
  std::size_t start = 0;
  while (start < keys.size()) {
    if (std::isnan(keys[start])) {
      ids[start] = static_cast<int>(start);
      ++start;
      continue;
    }
    std::size_t end = start;
    while (end < keys.size() && !std::isnan(keys[end])) ++end;
    for (std::size_t i = start; i < end; ++i) {
      std::size_t place = start;
      for (std::size_t k = start; k < end; ++k) {
        if (keys[k] > keys[i] || (keys[k] == keys[i] && k < i)) ++place;
      }
      ids[place] = static_cast<int>(i);
    }
    start = end;
  }
  return ids;
}

TEST(RankingTest, SameOrderAsCountingOnManyTies) {
  std::mt19937 random(20100);
  for (int round = 0; round < 60; ++round) {
    std::vector<float> keys(1 + random() % 200);
    for (float& key : keys) key = static_cast<float>(static_cast<int>(random() % 21) - 10) / 4.0f;
    if (round % 5 == 0) keys[random() % keys.size()] = std::numeric_limits<float>::infinity();
    if (round % 6 == 0) keys[random() % keys.size()] = -0.0f;
    for (int nan = 0; nan < round % 4; ++nan) keys[random() % keys.size()] = kNaN;  // 0 to 3 of them
    EXPECT_EQ(ranked_ids(keys), order_by_counting(keys)) << "round " << round;
  }
}

}  // namespace
}  // namespace prolificidad
