/*
 * Checks the individual increase in inbreeding, 1 - (1 - F)^(1 / (t - 1)), against hand-worked
 * values, and that it is undefined when t is 1 or less.
 */
#include "demografia/inbreeding_increase.h"

#include <gtest/gtest.h>

#include <cmath>

namespace demografia {
namespace {

TEST(IndividualIncrease, DefinedOnlyAboveOneEquivalentGeneration) {
  struct Case {
    double f, t;
    std::optional<double> expected;
  };
  // With F = 0.4375 and t = 3 the exponent is 1/2, so the increase is 1 - sqrt(0.5625) = 0.25.
  const Case cases[] = {
      {0.25, 3.0, 1.0 - std::sqrt(0.75)},  // two generations of increase
      {0.25, 2.0, 0.25},                   // one generation: the increase is F itself
      {0.0, 4.5, 0.0},
      {0.4375, 3.0, 0.25},  // (1 - 0.25)^2 = 0.5625
      {0.25, 1.0, std::nullopt},
      {0.0, 0.5, std::nullopt},
      {0.0, 0.0, std::nullopt},
  };
  for (const Case& c : cases) {
    std::optional<double> got = individual_increase(c.f, c.t);
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << "F " << c.f << " t " << c.t;
    if (got) {
      EXPECT_DOUBLE_EQ(*got, *c.expected) << "F " << c.f << " t " << c.t;
    }
  }
}

}  // namespace
}  // namespace demografia
