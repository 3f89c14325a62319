// The contributions, checked independently of the active-set method: herds
// worked by hand; the closed form where no bound binds; every active set of
// tiny problems solved apart (brute force); and on random herds the
// optimality conditions, the ceiling met, an unreachable rate. Then the
// whole litters: the sums, the bounds and the ties.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <random>
#include <vector>

#include "contribuciones/alike_candidates.h"
#include "contribuciones/contribution_problem.h"
#include "contribuciones/merit_ceiling.h"
#include "contribuciones/optimality.h"
#include "contribuciones/whole_litters.h"

namespace contribuciones {
namespace {

// Parents as indexes into the same list (-1 unknown), earlier than the animal.
struct Animal {
  int sire = -1;
  int dam = -1;
};

// The relationship matrix of the listed animals by the tabular method, in
// single precision as the mating program keeps it.
std::vector<float> relationships(const std::vector<Animal>& animals) {
  const std::size_t n = animals.size();
  std::vector<float> a(n * n, 0.0f);
  for (std::size_t i = 0; i < n; ++i) {
    const int s = animals[i].sire, d = animals[i].dam;
    a[i * n + i] =
        (s >= 0 && d >= 0) ? 1.0f + 0.5f * a[static_cast<std::size_t>(s) * n + static_cast<std::size_t>(d)] : 1.0f;
    for (std::size_t j = 0; j < i; ++j) {
      float v = 0.0f;
      if (s >= 0 && d >= 0) {
        v = 0.5f * (a[j * n + static_cast<std::size_t>(d)] + a[j * n + static_cast<std::size_t>(s)]);
      } else if (d >= 0) {
        v = 0.5f * a[j * n + static_cast<std::size_t>(d)];
      } else if (s >= 0) {
        v = 0.5f * a[j * n + static_cast<std::size_t>(s)];
      }
      a[i * n + j] = a[j * n + i] = v;
    }
  }
  return a;
}

// The candidates are the animals listed in `candidates` (indexes), their group
// and most litters; merits 0 unless given.
ContributionProblem problem_of(const std::vector<Animal>& animals, const std::vector<int>& candidates,
                               std::vector<int> group, std::vector<long long> most, long long litters,
                               std::vector<double> merit = {}) {
  const std::vector<float> a = relationships(animals);
  ContributionProblem p;
  if (merit.empty()) merit.assign(candidates.size(), 0.0);
  set_candidates(p, std::move(group), std::move(most), std::move(merit), litters);
  const std::size_t n = candidates.size(), all = animals.size();
  std::vector<float> h(n * n);
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < n; ++j) {
      h[i * n + j] = a[static_cast<std::size_t>(candidates[i]) * all + static_cast<std::size_t>(candidates[j])];
    }
  }
  p.h = kinship::RelationshipRows(static_cast<int>(n), std::move(h));
  return p;
}

// A random pedigree of `n` animals whose last `candidates` are the candidates,
// alternately boar and sow, with bounds and merits drawn too.
struct RandomHerd {
  ContributionProblem problem;
  std::vector<Parentage> parents;
};

RandomHerd random_herd(std::mt19937& rng, int n, int candidates, bool bounded_boars, bool merits, long long litters = 0,
                       unsigned known_in_ten = 8) {
  std::vector<Animal> animals(static_cast<std::size_t>(n));
  for (int i = 4; i < n; ++i) {
    std::uniform_int_distribution<int> parent(0, i - 1);
    if (rng() % 10 < known_in_ten) animals[static_cast<std::size_t>(i)].sire = parent(rng);
    if (rng() % 10 < known_in_ten) animals[static_cast<std::size_t>(i)].dam = parent(rng);
  }
  std::vector<int> chosen, group;
  std::vector<long long> most;
  std::vector<double> merit;
  RandomHerd out;
  long long sow_room = 0, boar_room = 0;
  for (int k = 0; k < candidates; ++k) {
    const int i = n - candidates + k;
    chosen.push_back(i);
    const int g = k % 2 == 0 ? kBoars : kSows;
    group.push_back(g);
    const long long m = g == kSows ? 1 + static_cast<long long>(rng() % 2)
                                   : (bounded_boars ? 1 + static_cast<long long>(rng() % 4) : -1);
    most.push_back(m);
    (g == kSows ? sow_room : boar_room) += m;
    merit.push_back(merits ? std::uniform_real_distribution<double>(-5.0, 20.0)(rng) : 0.0);
    const Animal& a = animals[static_cast<std::size_t>(i)];
    out.parents.push_back({a.sire + 1, a.dam + 1});
  }
  long long room = bounded_boars ? std::min(sow_room, boar_room) : sow_room;
  if (litters == 0) litters = std::max<long long>(1, room - static_cast<long long>(rng() % 3));
  out.problem = problem_of(animals, chosen, group, most, std::min(litters, room), merit);
  return out;
}

double objective(const ContributionProblem& p, const std::vector<double>& c, double weight) {
  double merit = 0.0;
  for (int i = 0; i < p.n; ++i) merit += p.merit[static_cast<std::size_t>(i)] * c[static_cast<std::size_t>(i)];
  return coancestry(p, c) - weight * merit;
}

// Gaussian elimination with partial pivoting; false when singular.
bool solve_dense(std::vector<std::vector<double>> a, std::vector<double> b, std::vector<double>& x) {
  const std::size_t n = b.size();
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t pivot = k;
    for (std::size_t i = k + 1; i < n; ++i) {
      if (std::fabs(a[i][k]) > std::fabs(a[pivot][k])) pivot = i;
    }
    if (std::fabs(a[pivot][k]) < 1e-12) return false;
    std::swap(a[k], a[pivot]);
    std::swap(b[k], b[pivot]);
    for (std::size_t i = k + 1; i < n; ++i) {
      const double f = a[i][k] / a[k][k];
      for (std::size_t j = k; j < n; ++j) a[i][j] -= f * a[k][j];
      b[i] -= f * b[k];
    }
  }
  x.assign(n, 0.0);
  for (std::size_t k = n; k-- > 0;) {
    double s = b[k];
    for (std::size_t j = k + 1; j < n; ++j) s -= a[k][j] * x[j];
    x[k] = s / a[k][k];
  }
  return true;
}

// The minimum with the candidates of `state` 0 held at 0, 1 at their bound
// and 2 free: the Lagrange system of the free ones and the two sums.
bool held_minimum(const ContributionProblem& p, const std::vector<int>& state, double weight, std::vector<double>& c) {
  std::vector<int> free;
  c.assign(static_cast<std::size_t>(p.n), 0.0);
  double target[kGroups] = {p.total[0], p.total[1]};
  for (int i = 0; i < p.n; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    if (state[k] == 1) c[k] = p.upper[k], target[p.group[k]] -= p.upper[k];
    if (state[k] == 2) free.push_back(i);
  }
  std::vector<int> groups;
  for (int g = 0; g < kGroups; ++g) {
    bool any = false;
    for (int i : free) any = any || p.group[static_cast<std::size_t>(i)] == g;
    if (any) {
      groups.push_back(g);
    } else if (std::fabs(target[g]) > 1e-12) {
      return false;
    }
  }
  const std::size_t m = free.size(), size = m + groups.size();
  std::vector<std::vector<double>> a(size, std::vector<double>(size, 0.0));
  std::vector<double> b(size, 0.0);
  for (std::size_t r = 0; r < m; ++r) {
    const int i = free[r];
    for (std::size_t s = 0; s < m; ++s) a[r][s] = p.at(i, free[s]);
    b[r] = weight * p.merit[static_cast<std::size_t>(i)];
    for (int j = 0; j < p.n; ++j) {
      if (state[static_cast<std::size_t>(j)] == 1) b[r] -= p.at(i, j) * p.upper[static_cast<std::size_t>(j)];
    }
    for (std::size_t g = 0; g < groups.size(); ++g) {
      if (p.group[static_cast<std::size_t>(i)] == groups[g]) a[r][m + g] = a[m + g][r] = 1.0;
    }
  }
  for (std::size_t g = 0; g < groups.size(); ++g) b[m + g] = target[groups[g]];
  std::vector<double> x;
  if (!solve_dense(a, b, x)) return false;
  for (std::size_t r = 0; r < m; ++r) c[static_cast<std::size_t>(free[r])] = x[r];
  for (int i = 0; i < p.n; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    if (c[k] < -1e-12 || c[k] > p.upper[k] + 1e-12) return false;
  }
  return true;
}

// The best of the held minima over every assignment of the candidates.
std::vector<double> brute_force(const ContributionProblem& p, double weight) {
  std::vector<int> state(static_cast<std::size_t>(p.n), 0);
  std::vector<double> best, c;
  double best_value = INFINITY;
  for (;;) {
    if (held_minimum(p, state, weight, c)) {
      const double value = objective(p, c, weight);
      if (value < best_value) best_value = value, best = c;
    }
    std::size_t k = 0;
    while (k < state.size()) {
      ++state[k];
      if (state[k] == 1 && p.most[k] < 0) ++state[k];
      if (state[k] <= 2) break;
      state[k++] = 0;
    }
    if (k == state.size()) break;
  }
  return best;
}

void expect_near_all(const std::vector<double>& got, const std::vector<double>& want, double tolerance) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], tolerance) << "candidate " << i;
}

long long group_litters(const ContributionProblem& p, const std::vector<long long>& litters, int g) {
  long long sum = 0;
  for (int i = 0; i < p.n; ++i)
    sum += p.group[static_cast<std::size_t>(i)] == g ? litters[static_cast<std::size_t>(i)] : 0;
  return sum;
}

TEST(HandWorked, TwoUnrelatedPairsShareEqually) {
  // Boars 0, 1 and sows 2, 3, all founders: H = I, c = 1/4 each, C = 1/8.
  const auto p = problem_of(std::vector<Animal>(4), {0, 1, 2, 3}, {kBoars, kBoars, kSows, kSows}, {-1, -1, 1, 1}, 2);
  const CeilingOptimum best = least_coancestry(p);
  expect_near_all(best.c, {0.25, 0.25, 0.25, 0.25}, 1e-15);
  EXPECT_NEAR(coancestry(p, best.c), 0.125, 1e-15);
  EXPECT_EQ(whole_litters(p, best.c), (std::vector<long long>{1, 1, 1, 1}));
}

TEST(HandWorked, FullSibBoarsAgainstAnUnrelatedOne) {
  // Founders 0 x 1; boars 2, 3 their sons (a = 1/2), boar 4 and sows 5, 6
  // founders. By symmetry c2 = c3 = a, c4 = 1/2 - 2a; the minimum of
  // 3a^2 + (1/2 - 2a)^2 is a = 1/7, c4 = 3/14.
  std::vector<Animal> herd(7);
  herd[2] = herd[3] = {0, 1};
  const auto p = problem_of(herd, {2, 3, 4, 5, 6}, {kBoars, kBoars, kBoars, kSows, kSows}, {-1, -1, -1, 1, 1}, 2);
  CeilingOptimum best = least_coancestry(p);
  expect_near_all(best.c, {1.0 / 7, 1.0 / 7, 3.0 / 14, 0.25, 0.25}, 1e-15);
  std::vector<Parentage> parents = {{1, 2}, {1, 2}, {0, 0}, {0, 0}, {0, 0}};
  even_out(alike_classes(p, parents), best.c);
  EXPECT_EQ(best.c[0], best.c[1]);
  EXPECT_LT(largest_kkt_residual(p, best.c, 0.0, std::nullopt), 1e-15);
}

TEST(HandWorked, FounderBoarAgainstTheSonOfASow) {
  // Boar 0 founder, sows 1, 2 founders, boar 3 a son of sow 1: a(3,1) = 1/2.
  // The sows are at their bounds (1/4); the boars minimise
  // c0^2/2 + c3^2/2 + c3/8 with c0 + c3 = 1/2: c0 = 5/16, c3 = 3/16; in whole
  // litters r = (1.25, 0.75): 1 and 1.
  std::vector<Animal> herd(4);
  herd[3] = {-1, 1};
  const auto p = problem_of(herd, {0, 3, 1, 2}, {kBoars, kBoars, kSows, kSows}, {-1, -1, 1, 1}, 2);
  const CeilingOptimum best = least_coancestry(p);
  expect_near_all(best.c, {5.0 / 16, 3.0 / 16, 0.25, 0.25}, 1e-15);
  EXPECT_EQ(whole_litters(p, best.c), (std::vector<long long>{1, 1, 1, 1}));
}

TEST(ClosedForm, WithNoBoundBindingTheContributionsAreTheLagrangeSolution) {
  // Unbounded candidates of a loosely related herd: c = H^-1 E' (E H^-1 E')^-1 t.
  std::mt19937 rng(11);
  int checked = 0;
  for (int round = 0; round < 40; ++round) {
    RandomHerd herd = random_herd(rng, 30, 10, false, false, 3);
    for (long long& m : herd.problem.most) m = -1;
    for (double& u : herd.problem.upper) u = kNoBound;
    std::vector<double> closed;
    if (!held_minimum(herd.problem, std::vector<int>(10, 2), 0.0, closed)) continue;  // a bound would bind
    ++checked;
    expect_near_all(least_coancestry(herd.problem).c, closed, 1e-12);
  }
  EXPECT_GT(checked, 5);
}

TEST(BruteForce, EveryActiveSetOfTinyHerds) {
  std::mt19937 rng(5);
  for (int round = 0; round < 150; ++round) {
    const bool bounded = round % 2 == 0;
    const bool merits = round % 3 == 0;
    RandomHerd herd = random_herd(rng, 9, 6, bounded, merits);
    const double weight = merits ? 0.01 * (round % 7) : 0.0;
    const std::vector<double> want = brute_force(herd.problem, weight);
    ASSERT_FALSE(want.empty());
    std::vector<double> got;
    if (weight == 0.0) {
      got = least_coancestry(herd.problem).c;
    } else {
      // The weighted minimum is the optimum under its own coancestry as ceiling.
      got = best_merit_under(herd.problem, coancestry(herd.problem, want)).c;
    }
    expect_near_all(got, want, 1e-9);
  }
}

TEST(BruteForce, HerdsOfTiesAndCornersBoundedOnBothSides) {
  // Founders (H = I between them) and full sibs of one pair: many candidates
  // alike, equal merits, whole-litter bounds on every candidate and K near
  // the room, so that the minimum often sits on a corner of the bounds.
  std::mt19937 rng(17);
  std::vector<Animal> herd(14);
  for (int i = 4; i < 9; ++i) herd[static_cast<std::size_t>(i)] = {0, 1};
  herd[9] = herd[10] = {4, 2};
  for (int round = 0; round < 200; ++round) {
    std::vector<int> chosen, group;
    std::vector<long long> most;
    std::vector<double> merit;
    std::vector<int> pool = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    std::shuffle(pool.begin(), pool.end(), rng);
    long long room[kGroups] = {0, 0};
    for (int k = 0; k < 6; ++k) {
      chosen.push_back(pool[static_cast<std::size_t>(k)]);
      group.push_back(k < 3 ? kBoars : kSows);
      most.push_back(1 + static_cast<long long>(rng() % 3));
      room[group.back()] += most.back();
      merit.push_back(round % 2 == 0 ? 0.0 : static_cast<double>(rng() % 2));
    }
    const long long litters = std::max<long long>(1, std::min(room[0], room[1]) - static_cast<long long>(rng() % 2));
    const auto p = problem_of(herd, chosen, group, most, litters, merit);
    const double weight = round % 2 == 0 ? 0.0 : 0.05;
    const std::vector<double> want = brute_force(p, weight);
    const std::vector<double> got = weight == 0.0 ? least_coancestry(p).c : best_merit_under(p, coancestry(p, want)).c;
    // Only the coancestry and merit of a tie need be the same: compare the objective.
    EXPECT_NEAR(objective(p, got, weight), objective(p, want, weight), 1e-12) << "round " << round;
    if (weight == 0.0) {
      expect_near_all(got, want, 1e-9);
      EXPECT_LT(largest_kkt_residual(p, got, 0.0, std::nullopt), 1e-12) << "round " << round;
    }
  }
}

TEST(Optimality, RandomHerdsMeetEveryCondition) {
  std::mt19937 rng(23);
  for (int round = 0; round < 30; ++round) {
    RandomHerd herd = random_herd(rng, 200, 120, round % 2 == 0, round % 3 != 0);
    const ContributionProblem& p = herd.problem;
    const CeilingOptimum least = least_coancestry(p);
    EXPECT_LT(largest_kkt_residual(p, least.c, 0.0, std::nullopt), 1e-9) << "round " << round;
    const auto litters = whole_litters(p, least.c);
    EXPECT_EQ(group_litters(p, litters, kBoars), p.litters);
    EXPECT_EQ(group_litters(p, litters, kSows), p.litters);
    for (int i = 0; i < p.n; ++i) {
      const std::size_t k = static_cast<std::size_t>(i);
      if (p.most[k] >= 0) {
        EXPECT_LE(litters[k], p.most[k]);
      }
    }
    bool merits = false;
    for (double g : p.merit) merits = merits || g != 0.0;
    if (!merits) continue;
    const double ceiling = coancestry(p, least.c) + 0.01;
    const CeilingOptimum best = best_merit_under(p, ceiling);
    EXPECT_TRUE(best.reachable);
    EXPECT_LT(largest_kkt_residual(p, best.c, best.weight, best.binding ? std::optional(ceiling) : std::nullopt), 1e-9)
        << "round " << round;
    if (best.binding) {
      EXPECT_NEAR(coancestry(p, best.c), ceiling, 1e-12);
    }
  }
}

// The same problem with H held in the other form.
ContributionProblem held_as(const ContributionProblem& p, kinship::RelationshipRows::Form form) {
  ContributionProblem out = p;
  std::vector<float> h;
  for (int i = 0; i < p.n; ++i) {
    for (int j = 0; j < p.n; ++j) h.push_back(static_cast<float>(p.at(i, j)));
  }
  out.h = kinship::RelationshipRows(p.n, std::move(h), form);
  return out;
}

void expect_same_bits(const std::vector<double>& a, const std::vector<double>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t k = 0; k < a.size(); ++k)
    EXPECT_EQ(std::bit_cast<std::uint64_t>(a[k]), std::bit_cast<std::uint64_t>(b[k])) << k;
}

// H held whole or as its elements that are not 0 gives every figure the same
// bits: herds whose candidates are mostly related and mostly unrelated, with
// bounds and merits.
TEST(Forms, HWholeOrSparseGivesTheSameBits) {
  std::mt19937 rng(41);
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    const RandomHerd herd = random_herd(rng, 300, 150, round % 2 == 0, round % 3 != 0, 0, round < 6 ? 8 : 2);
    const ContributionProblem whole = held_as(herd.problem, kinship::RelationshipRows::Form::dense);
    const ContributionProblem sparse = held_as(herd.problem, kinship::RelationshipRows::Form::sparse);
    const CeilingOptimum a = least_coancestry(whole), b = least_coancestry(sparse);
    expect_same_bits(a.c, b.c);
    EXPECT_EQ(a.steps, b.steps);
    expect_same_bits(times_h(whole, a.c), times_h(sparse, a.c));
    EXPECT_EQ(whole_litters(whole, a.c), whole_litters(sparse, a.c));
    EXPECT_EQ(alike_classes(whole, herd.parents), alike_classes(sparse, herd.parents));
    const double ceiling = coancestry(whole, a.c) + 0.005;
    const CeilingOptimum x = best_merit_under(whole, ceiling), y = best_merit_under(sparse, ceiling);
    expect_same_bits(x.c, y.c);
    EXPECT_EQ(x.steps, y.steps);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(largest_kkt_residual(whole, x.c, x.weight, ceiling)),
              std::bit_cast<std::uint64_t>(largest_kkt_residual(sparse, x.c, x.weight, ceiling)));
  }
}

TEST(Ceiling, BelowTheLeastCoancestryNoPlanReachesIt) {
  std::mt19937 rng(3);
  RandomHerd herd = random_herd(rng, 60, 30, false, true);
  const CeilingOptimum least = least_coancestry(herd.problem);
  const CeilingOptimum best = best_merit_under(herd.problem, coancestry(herd.problem, least.c) - 1e-6);
  EXPECT_FALSE(best.reachable);
  expect_near_all(best.c, least.c, 1e-15);
}

TEST(Ceiling, AboveEveryPlanTheGreatestMeritIsTaken) {
  // Two founder boars of merits 1 and 2, unbounded, and two founder sows: with
  // a ceiling no plan reaches, the best boar takes the whole half.
  const auto p = problem_of(std::vector<Animal>(4), {0, 1, 2, 3}, {kBoars, kBoars, kSows, kSows}, {-1, -1, 1, 1}, 2,
                            {1.0, 2.0, 0.0, 0.0});
  const CeilingOptimum best = best_merit_under(p, 1.0);
  EXPECT_FALSE(best.binding);
  expect_near_all(best.c, {0.0, 0.5, 0.25, 0.25}, 1e-12);
}

TEST(WholeLitters, LargestRemainderWithTiesToTheLowerIndex) {
  ContributionProblem p;
  // Three unbounded boars at 1/3 of K = 4 each (r = 4/3): one litter more
  // for the first; four sows of bound 2: r = (1.5, 1.5, 0.5, 0.5), all
  // remainders 1/2: the two missing litters go to the first two.
  set_candidates(p, {kBoars, kBoars, kBoars, kSows, kSows, kSows, kSows}, {-1, -1, -1, 2, 2, 2, 2},
                 std::vector<double>(7, 0.0), 4);
  const double third = 0.5 / 3.0;
  const std::vector<double> c = {third, third, third, 1.5 / 8, 1.5 / 8, 0.5 / 8, 0.5 / 8};
  EXPECT_EQ(whole_litters(p, c), (std::vector<long long>{2, 1, 1, 2, 2, 0, 0}));
}

TEST(WholeLitters, NoCandidatePastItsBound) {
  ContributionProblem p;
  // r = (0.9999999996, 1.6, 0.4000000004) with bounds 1, 2, 1 and K = 3.
  set_candidates(p, {kBoars, kBoars, kBoars, kSows, kSows, kSows}, {1, 2, 1, 1, 1, 1}, std::vector<double>(6, 0.0), 3);
  const std::vector<double> c = {0.9999999996 / 6, 1.6 / 6, 0.4000000004 / 6, 1.0 / 6, 1.0 / 6, 1.0 / 6};
  EXPECT_EQ(whole_litters(p, c), (std::vector<long long>{1, 2, 0, 1, 1, 1}));
}

}  // namespace
}  // namespace contribuciones
