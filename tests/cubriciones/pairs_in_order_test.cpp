// The sows' lists in order against a stable comparison sort of the same rows:
// ties kept in boar order, zeros of both signs equal, subnormal and whole
// coefficients, rows where a byte of the keys is shared by all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <random>
#include <vector>

#include "cubriciones/pairs_in_order.h"
#include "cubriciones/plan_problem.h"

namespace cubriciones {
namespace {

void expect_stable_order(const PlanProblem& p) {
  const PairsInOrder pairs(p);
  for (Index i = 0; i < index_of(p.sows); ++i) {
    std::vector<Index> expected(index_of(p.boars));
    std::iota(expected.begin(), expected.end(), Index{0});
    std::stable_sort(expected.begin(), expected.end(), [&](Index a, Index b) { return p.value(i, a) < p.value(i, b); });
    for (Index k = 0; k < expected.size(); ++k) {
      ASSERT_EQ(pairs.boar(i, k), expected[k]) << "sow " << i << " place " << k;
      EXPECT_EQ(pairs.value(i, k), p.value(i, expected[k]));
      EXPECT_EQ(pairs.position(i, expected[k]), k);
    }
  }
}

TEST(PairsInOrder, AsAStableSortOfEachRow) {
  const float tiny = std::numeric_limits<float>::denorm_min();
  struct Case {
    const char* what;
    std::vector<float> values;  // drawn from for every pair
  };
  const Case cases[] = {
      {"ties among few values", {0.0f, 0.0625f, 0.125f, 0.25f}},
      {"both zeros", {0.0f, -0.0f, 0.03125f}},
      {"subnormal steps", {0.0f, tiny, 2 * tiny, 3 * tiny, 1.0e-39f}},
      {"every byte in play", {1.0f, 0.5f, 0.3f, 0.0029f, 1.1e-5f, 7.7e-12f, 0.0f, 0.999f}},
  };
  std::mt19937 random(34);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlanProblem p;
    p.sows = 7;
    p.boars = 300;
    for (int k = 0; k < p.sows * p.boars; ++k) p.fxy.push_back(c.values[random() % c.values.size()]);
    expect_stable_order(p);
  }
}

}  // namespace
}  // namespace cubriciones
