// The best plan, checked three independent ways: herds worked by hand where
// placing sows one by one on their best boar goes wrong; every possible plan
// of tiny problems; and, on larger ones, the proof the search hands back (the
// potentials satisfy every reduced-cost condition of a minimum-cost flow, no
// plan of as many matings stays below its largest fxy).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "cubriciones/cost_scale.h"
#include "cubriciones/plan_problem.h"
#include "cubriciones/plan_search.h"

namespace cubriciones {
namespace {

PlanProblem problem(std::vector<int> matings, std::vector<int> limits, std::vector<float> fxy) {
  PlanProblem p;
  p.sows = static_cast<int>(matings.size());
  p.boars = static_cast<int>(limits.size());
  p.matings = std::move(matings);
  p.limits = std::move(limits);
  p.fxy = std::move(fxy);
  return p;
}

using Boars = std::vector<std::vector<int>>;

double plan_sum(const PlanProblem& p, const PlanSolution& s) {
  double sum = 0.0;
  for (int i = 0; i < p.sows; ++i) {
    for (int j : s.boars_of_sow[static_cast<std::size_t>(i)]) sum += p.value(i, j);
  }
  return sum;
}

// ---- Herds worked by hand --------------------------------------------------

TEST(BestPlan, TheFirstSowsBestBoarIsTheOnlyGoodBoarOfALaterSow) {
  // Sow 0 is unrelated to boar 0 and a cousin of boar 1; sow 1 is a half sib
  // of boar 1 and only slightly related to boar 0. Giving sow 0 her best boar
  // leaves sow 1 a litter of 0.125; the best plan is 0.0625 at worst.
  const PlanProblem p = problem({1, 1}, {1, 1}, {0.0f, 0.0625f, 0.015625f, 0.125f});
  const PlanSolution s = best_plan(p);
  EXPECT_EQ(s.matings, 2);
  EXPECT_EQ(s.largest, 0.0625f);
  EXPECT_EQ(s.boars_of_sow, (Boars{{1}, {0}}));
}

TEST(BestPlan, ABoarAtHisLimitSendsTheSowThatLosesLeastElsewhere) {
  // Boar 0 is everyone's best but serves two sows. Sow 2 loses least by going
  // to boar 1 (0.03125 against 0.0625 for the others).
  const PlanProblem p = problem({1, 1, 1}, {2, 2},
                                {
                                    0.0f, 0.0625f,   // sow 0
                                    0.0f, 0.0625f,   // sow 1
                                    0.0f, 0.03125f,  // sow 2
                                });
  const PlanSolution s = best_plan(p);
  EXPECT_EQ(s.matings, 3);
  EXPECT_EQ(s.largest, 0.03125f);
  EXPECT_EQ(s.boars_of_sow, (Boars{{0}, {0}, {1}}));
}

TEST(BestPlan, AmongPlansWithTheSameLargestTheLeastSumWins) {
  // Both plans have 0.25 as their largest litter; the sums are 0.25 + 0.125
  // in code order and 0.25 + 0 crossed.
  const PlanProblem p = problem({1, 1}, {1, 1}, {0.25f, 0.25f, 0.0f, 0.125f});
  const PlanSolution s = best_plan(p);
  EXPECT_EQ(s.largest, 0.25f);
  EXPECT_EQ(s.boars_of_sow, (Boars{{1}, {0}}));
  EXPECT_DOUBLE_EQ(plan_sum(p, s), 0.25);
}

TEST(BestPlan, TheLargestComesFirstEvenAtAHigherSum) {
  // {0-0, 1-1}: largest 0.2, sum 0.2. {0-1, 1-0}: largest 0.15, sum 0.3.
  const PlanProblem p = problem({1, 1}, {1, 1}, {0.0f, 0.15f, 0.15f, 0.2f});
  const PlanSolution s = best_plan(p);
  EXPECT_EQ(s.largest, 0.15f);
  EXPECT_EQ(s.boars_of_sow, (Boars{{1}, {0}}));
}

TEST(BestPlan, EqualPlansGoToTheLowerNumbers) {
  // Every pair is unrelated: sows in order take the boars in order.
  const PlanProblem p = problem({1, 1, 1}, {1, 1, 1}, std::vector<float>(9, 0.0f));
  EXPECT_EQ(best_plan(p).boars_of_sow, (Boars{{0}, {1}, {2}}));
}

TEST(BestPlan, TheLimits) {
  struct Case {
    const char* what;
    PlanProblem p;
    long long matings;
    Boars boars;
  };
  const Case cases[] = {
      {"no boar", problem({1, 2}, {}, {}), 0, {{}, {}}},
      {"no sow", problem({}, {3}, {}), 0, {}},
      // Three sows, one place: the least related sow is mated.
      {"more sows than places", problem({1, 1, 1}, {1}, {0.25f, 0.0625f, 0.125f}), 1, {{}, {0}, {}}},
      // A sow asked twice gets two different boars, the two least related.
      {"a sow asked twice", problem({2}, {5, 5, 5}, {0.125f, 0.0f, 0.0625f}), 2, {{1, 2}}},
      // She asks for more matings than there are boars.
      {"more matings than boars", problem({3}, {5, 5}, {0.0f, 0.0f}), 2, {{0, 1}}},
      // Two places: sow 0 asked twice would take both at fxy 0, but sow 1
      // gets her first mating before sow 0 her second, at 0.25.
      {"a first mating before a second", problem({2, 1}, {1, 1}, {0.0f, 0.0f, 0.25f, 0.25f}), 2, {{0}, {1}}},
      // Three places, sow 0 asked three times, sows 1 and 2 once each: one
      // each, and the third place to sow 0's second, her least related boar
      // left.
      {"the places left go to second matings",
       problem({3, 1, 1}, {1, 1, 1, 1},
               {0.0f, 0.0625f, 0.125f, 0.5f,  // sow 0
                0.5f, 0.5f, 0.0f, 0.5f,       // sow 1
                0.5f, 0.5f, 0.5f, 0.0f}),     // sow 2
       4,
       {{0, 1}, {2}, {3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PlanSolution s = best_plan(c.p);
    EXPECT_EQ(s.matings, c.matings);
    EXPECT_EQ(most_matings(c.p), c.matings);
    EXPECT_EQ(s.boars_of_sow, c.boars);
  }
}

// ---- Every plan of tiny problems -------------------------------------------

struct Best {
  int sows = -1;  // sows mated
  long long matings = -1;
  double largest = 0.0;
  double sum = 0.0;
};

// Tries every set of boars for every sow. The values are multiples of 1/64,
// so the sums in double are exact.
Best brute_force(const PlanProblem& p) {
  Best best;
  std::vector<int> load(static_cast<std::size_t>(p.boars), 0);
  std::function<void(int, int, long long, double, double)> go = [&](int sow, int mated, long long n, double largest,
                                                                    double sum) {
    if (sow == p.sows) {
      const bool better =
          mated > best.sows ||
          (mated == best.sows &&
           (n > best.matings ||
            (n == best.matings && (largest < best.largest || (largest == best.largest && sum < best.sum)))));
      if (better) best = {mated, n, largest, sum};
      return;
    }
    for (int set = 0; set < (1 << p.boars); ++set) {
      int count = 0;
      bool fits = true;
      double l = largest;
      double s = sum;
      for (int j = 0; j < p.boars; ++j) {
        if ((set >> j & 1) == 0) continue;
        ++count;
        if (load[static_cast<std::size_t>(j)] == p.limits[static_cast<std::size_t>(j)]) fits = false;
        l = std::max(l, static_cast<double>(p.value(sow, j)));
        s += p.value(sow, j);
      }
      if (!fits || count > p.matings[static_cast<std::size_t>(sow)]) continue;
      for (int j = 0; j < p.boars; ++j) load[static_cast<std::size_t>(j)] += set >> j & 1;
      go(sow + 1, mated + (count > 0 ? 1 : 0), n + count, l, s);
      for (int j = 0; j < p.boars; ++j) load[static_cast<std::size_t>(j)] -= set >> j & 1;
    }
  };
  go(0, 0, 0, 0.0, 0.0);
  return best;
}

PlanProblem random_problem(std::mt19937& random, int most_sows, int most_boars, int most_matings, int most_limit,
                           float unit) {
  std::uniform_int_distribution<int> sows(1, most_sows), boars(1, most_boars), matings(1, most_matings),
      limits(1, most_limit), steps(0, 8);
  PlanProblem p;
  p.sows = sows(random);
  p.boars = boars(random);
  for (int i = 0; i < p.sows; ++i) p.matings.push_back(matings(random));
  for (int j = 0; j < p.boars; ++j) p.limits.push_back(limits(random));
  for (int k = 0; k < p.sows * p.boars; ++k) p.fxy.push_back(unit * static_cast<float>(steps(random)));
  return p;
}

int sows_mated(const PlanSolution& s) {
  int mated = 0;
  for (const auto& boars : s.boars_of_sow) mated += boars.empty() ? 0 : 1;
  return mated;
}

void expect_valid(const PlanProblem& p, const PlanSolution& s) {
  std::vector<int> load(static_cast<std::size_t>(p.boars), 0);
  long long n = 0;
  EXPECT_EQ(sows_mated(s), s.sows_mated);
  for (int i = 0; i < p.sows; ++i) {
    const auto& boars = s.boars_of_sow[static_cast<std::size_t>(i)];
    EXPECT_LE(static_cast<int>(boars.size()), p.matings[static_cast<std::size_t>(i)]);
    EXPECT_TRUE(std::is_sorted(boars.begin(), boars.end()));
    EXPECT_EQ(std::adjacent_find(boars.begin(), boars.end()), boars.end()) << "a boar twice for one sow";
    for (int j : boars) ++load[static_cast<std::size_t>(j)];
    n += static_cast<long long>(boars.size());
  }
  for (int j = 0; j < p.boars; ++j) EXPECT_LE(load[static_cast<std::size_t>(j)], p.limits[static_cast<std::size_t>(j)]);
  EXPECT_EQ(n, s.matings);
}

TEST(BestPlan, EqualsTheBestOfEveryPlanOnTinyProblems) {
  std::mt19937 random(20261223);
  for (int round = 0; round < 800; ++round) {
    // The second half: sows asked up to three times and few places, where the
    // first matings come before the second ones.
    const PlanProblem p =
        round < 400 ? random_problem(random, 4, 3, 2, 2, 1.0f / 64) : random_problem(random, 5, 3, 3, 2, 1.0f / 64);
    SCOPED_TRACE(round);
    const Best best = brute_force(p);
    const PlanSolution s = best_plan(p);
    expect_valid(p, s);
    ASSERT_EQ(s.sows_mated, best.sows);
    ASSERT_EQ(s.matings, best.matings);
    ASSERT_EQ(static_cast<double>(s.largest), best.largest);
    ASSERT_EQ(plan_sum(p, s), best.sum);
    EXPECT_EQ(most_matings(p), best.matings);
    EXPECT_EQ(most_sows_mated(p), best.sows);
  }
}

// ---- The proof handed back, on larger problems ----------------------------

// The most matings with only the pairs below `bar` (at or below it unless
// strictly), each sow at most `per_sow` of them, by plain augmenting paths on
// the unit network: an independent maximum flow.
long long max_flow_below(const PlanProblem& p, float bar, bool strictly, int per_sow = 1 << 30) {
  const int n = p.sows + p.boars + 2;
  const int source = n - 2;
  const int sink = n - 1;
  std::vector<std::vector<int>> cap(static_cast<std::size_t>(n), std::vector<int>(static_cast<std::size_t>(n), 0));
  for (int i = 0; i < p.sows; ++i) {
    cap[static_cast<std::size_t>(source)][static_cast<std::size_t>(i)] =
        std::min(p.matings[static_cast<std::size_t>(i)], per_sow);
  }
  for (int j = 0; j < p.boars; ++j)
    cap[static_cast<std::size_t>(p.sows + j)][static_cast<std::size_t>(sink)] = p.limits[static_cast<std::size_t>(j)];
  for (int i = 0; i < p.sows; ++i) {
    for (int j = 0; j < p.boars; ++j) {
      const float f = p.value(i, j);
      if (strictly ? f < bar : f <= bar) cap[static_cast<std::size_t>(i)][static_cast<std::size_t>(p.sows + j)] = 1;
    }
  }
  long long flow = 0;
  while (true) {
    std::vector<int> from(static_cast<std::size_t>(n), -1);
    std::vector<int> queue = {source};
    from[static_cast<std::size_t>(source)] = source;
    for (std::size_t h = 0; h < queue.size() && from[static_cast<std::size_t>(sink)] < 0; ++h) {
      const int u = queue[h];
      for (int v = 0; v < n; ++v) {
        if (from[static_cast<std::size_t>(v)] < 0 &&
            cap[static_cast<std::size_t>(u)][static_cast<std::size_t>(v)] > 0) {
          from[static_cast<std::size_t>(v)] = u;
          queue.push_back(v);
        }
      }
    }
    if (from[static_cast<std::size_t>(sink)] < 0) return flow;
    for (int v = sink; v != source; v = from[static_cast<std::size_t>(v)]) {
      --cap[static_cast<std::size_t>(from[static_cast<std::size_t>(v)])][static_cast<std::size_t>(v)];
      ++cap[static_cast<std::size_t>(v)][static_cast<std::size_t>(from[static_cast<std::size_t>(v)])];
    }
    ++flow;
  }
}

// The conditions that make the plan a minimum-cost flow among the pairs at or
// below its largest fxy: with c the exact cost and p the potentials, every
// pair out of the plan has c + p(sow) - p(boar) >= 0, every pair in it
// -c + p(boar) - p(sow) >= 0; the same with cost 0 to and from the places "no
// first mating" (at most 1 of a sow) and "no further mating" (at most her
// matings less one); a boar or place with room has p >= 0 and one with
// matings p <= 0 (the sink's potential is 0); every sow's matings are all
// placed, and the places hold the matings that the plan cannot give.
void expect_optimality_proof(const PlanProblem& p, const PlanSolution& s) {
  const WideInteger zero(0);
  std::vector<long long> load(static_cast<std::size_t>(p.boars) + 2, 0);
  for (int i = 0; i < p.sows; ++i) {
    const WideInteger& ps = s.sow_potential[static_cast<std::size_t>(i)];
    const auto& boars = s.boars_of_sow[static_cast<std::size_t>(i)];
    for (int j = 0; j < p.boars; ++j) {
      if (p.value(i, j) > s.largest) {
        EXPECT_EQ(std::count(boars.begin(), boars.end(), j), 0);
        continue;
      }
      const WideInteger c = scaled_wide(p.value(i, j), s.places);
      const WideInteger& pb = s.boar_potential[static_cast<std::size_t>(j)];
      const bool in_plan = std::count(boars.begin(), boars.end(), j) != 0;
      if (in_plan) {
        ++load[static_cast<std::size_t>(j)];
        EXPECT_GE(-c + pb - ps, zero) << "sow " << i << " boar " << j;
      } else {
        EXPECT_GE(c + ps - pb, zero) << "sow " << i << " boar " << j;
      }
    }
    const int m = p.matings[static_cast<std::size_t>(i)];
    const int left[2] = {s.no_first[static_cast<std::size_t>(i)], s.no_further[static_cast<std::size_t>(i)]};
    const int most[2] = {1, m - 1};
    for (int k = 0; k < 2; ++k) {
      const WideInteger& pn = s.boar_potential[static_cast<std::size_t>(p.boars + k)];
      EXPECT_GE(left[k], 0);
      EXPECT_LE(left[k], most[k]);
      if (left[k] < most[k]) {
        EXPECT_GE(ps - pn, zero);
      }
      if (left[k] > 0) {
        EXPECT_GE(pn - ps, zero);
      }
      load[static_cast<std::size_t>(p.boars + k)] += left[k];
    }
    EXPECT_EQ(static_cast<int>(boars.size()) + left[0] + left[1], m);
  }
  long long asked = 0;
  for (int m : p.matings) asked += m;
  for (int j = 0; j < p.boars + 2; ++j) {
    long long limit = 0;
    if (j < p.boars) {
      limit = p.limits[static_cast<std::size_t>(j)];
    } else if (j == p.boars) {
      limit = p.sows - s.sows_mated;
    } else {
      limit = asked - p.sows - (s.matings - s.sows_mated);
    }
    const WideInteger& pb = s.boar_potential[static_cast<std::size_t>(j)];
    if (j >= p.boars) {
      EXPECT_EQ(load[static_cast<std::size_t>(j)], limit) << "place " << j - p.boars;
    }
    if (load[static_cast<std::size_t>(j)] < limit) {
      EXPECT_GE(pb, zero);
    }
    if (load[static_cast<std::size_t>(j)] > 0) {
      EXPECT_LE(pb, zero);
    }
  }
}

TEST(BestPlan, HandsBackAProofOfOptimalityOnLargerProblems) {
  std::mt19937 random(7);
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(round);
    // Coefficients with many binary places, like real ones.
    PlanProblem p = random_problem(random, 30, 12, 3, 4, 1.0f / 64);
    std::uniform_int_distribution<int> fine(0, 1 << 20);
    for (float& f : p.fxy) f += std::ldexp(static_cast<float>(fine(random)), -40);
    const PlanSolution s = best_plan(p);
    expect_valid(p, s);
    ASSERT_EQ(s.matings, max_flow_below(p, 2.0f, false));
    ASSERT_EQ(s.sows_mated, max_flow_below(p, 2.0f, false, 1));
    if (s.matings > 0) {
      // A plan with as many sows mated and as many matings below the largest
      // would be a flow of one mating per sow that big, extended to one that
      // big (augmenting paths keep every mated sow mated).
      EXPECT_FALSE(max_flow_below(p, s.largest, true, 1) == s.sows_mated &&
                   max_flow_below(p, s.largest, true) == s.matings)
          << "a plan stays below the largest";
    }
    expect_optimality_proof(p, s);
  }
}

// The search keeps its numbers as narrow as they allow: 32-bit sums when every
// distance fits, else 64, 128 or 192 bits. Each width must give the very
// same plan, proof and matings left out as the 192-bit one: many equal
// coefficients, so that the ties decide much of the plan.
TEST(BestPlan, EveryWidthOfTheNumbersGivesTheSamePlanAndProof) {
  struct Kind {
    const char* what;
    float unit;  // coefficients k * unit, k = 0..8,
    int finest;  // plus a fine part of this many binary places, or none (0)
    int most_places;
  };
  const Kind kinds[] = {
      {"32-bit sums", 1.0f / 64, 0, 6},
      // 25 places, costs of some 2^23 on some 70 nodes: 64-bit sums.
      {"64-bit sums", 1.0f / 8, 25, 25},
      {"128-bit sums", 1.0f / 64, 40, 40},
  };
  std::mt19937 random(11);
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.what);
    for (int round = 0; round < 60; ++round) {
      SCOPED_TRACE(round);
      PlanProblem p = random_problem(random, 40, 30, 3, 3, kind.unit);
      if (kind.finest > 0) {
        std::uniform_int_distribution<int> fine(0, 3);
        for (float& f : p.fxy) f += std::ldexp(static_cast<float>(fine(random)), -kind.finest);
      }
      const PlanSolution narrow = best_plan(p);
      const PlanSolution wide = best_plan_wide(p);
      EXPECT_LE(narrow.places, kind.most_places);
      EXPECT_EQ(narrow.places, wide.places);
      EXPECT_EQ(narrow.largest, wide.largest);
      EXPECT_EQ(narrow.boars_of_sow, wide.boars_of_sow);
      EXPECT_TRUE(narrow.sow_potential == wide.sow_potential);
      EXPECT_TRUE(narrow.boar_potential == wide.boar_potential);
      EXPECT_EQ(narrow.no_first, wide.no_first);
      EXPECT_EQ(narrow.no_further, wide.no_further);
      expect_optimality_proof(p, wide);
    }
  }
}

TEST(BestPlan, CoefficientsTooFineForA128BitCostStayExact) {
  // Both plans have 0.25 as their largest litter; their sums are 0.25 + 2^-120
  // and 0.25 + 2^-121, equal in double precision and in a 128-bit cost. The
  // exact sum sends sow 1 to boar 0, against the order of the numbers.
  const float a = std::ldexp(1.0f, -120);
  const float b = std::ldexp(1.0f, -121);
  const PlanProblem p = problem({1, 1}, {1, 1}, {0.25f, 0.25f, b, a});
  const PlanSolution s = best_plan(p);
  EXPECT_GT(s.places, kInt128Places);
  EXPECT_EQ(s.largest, 0.25f);
  EXPECT_EQ(s.boars_of_sow, (Boars{{1}, {0}}));
  expect_optimality_proof(p, s);
}

// ---- Exact costs -------------------------------------------------------------

TEST(CostScale, BinaryPlacesAndScaledValuesAreExact) {
  struct Case {
    float x;
    int places;
  };
  const Case cases[] = {
      {0.0f, 0},
      {1.0f, 0},
      {0.5f, 1},
      {0.25f, 2},
      {0.375f, 3},
      {0.1f, 27},
      {std::ldexp(1.0f, -149), 149},
      {std::ldexp(3.0f, -140), 140},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(binary_places(c.x), c.places);
    // x * 2^P back through the wide integer: subtracting the parts leaves 0.
    const WideInteger w = scaled_wide(c.x, c.places + 3);
    EXPECT_EQ(w - scaled_wide(c.x, c.places) - scaled_wide(c.x, c.places) - scaled_wide(c.x, c.places) -
                  scaled_wide(c.x, c.places) - scaled_wide(c.x, c.places) - scaled_wide(c.x, c.places) -
                  scaled_wide(c.x, c.places) - scaled_wide(c.x, c.places),
              WideInteger(0));
  }
  // 0.1f = 13421773 * 2^-27.
  EXPECT_EQ(scaled_int128(0.1f, 27), static_cast<Int128>(13421773));
  EXPECT_EQ(to_wide(static_cast<Int128>(-5) << 70), -WideInteger::shifted(5, 70));
}

TEST(WideInteger, SignedArithmeticAcrossTheWords) {
  const WideInteger big = WideInteger::shifted(1, 150);
  EXPECT_LT(-big, WideInteger(0));
  EXPECT_LT(WideInteger(-1), WideInteger(0));
  EXPECT_LT(WideInteger(0), big);
  EXPECT_EQ(big - WideInteger(1) + WideInteger(1), big);
  EXPECT_LT(big - WideInteger(1), big);
  EXPECT_EQ(WideInteger::shifted(3, 63) + WideInteger::shifted(1, 63), WideInteger::shifted(1, 65));
  EXPECT_EQ(WideInteger(-7) + WideInteger(7), WideInteger(0));
}

}  // namespace
}  // namespace cubriciones
