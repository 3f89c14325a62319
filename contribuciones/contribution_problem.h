// The choice of the season's contributions as a quadratic programme.
//
// Candidates 0..n-1 (the boars first, then the sows, each in code order),
// their block H of the relationship matrix (diagonal 1 + F; exact from the
// whole herd-book, each element rounded once to single precision; held whole
// or as its elements that are not 0, kinship/relationship_rows.h), a group
// per candidate (0 boars, 1 sows) with the sum its contributions must reach
// (1/2 each), the most each may have (infinite for none) and a merit.
//
//   minimise  1/2 c'Hc - weight * merit'c
//   subject to 0 <= c_i <= upper_i,  sum of c over each group = total.
//
// With weight 0 it is the least coancestry of the next generation,
// C(c) = 1/2 c'Hc.
#pragma once

#include <cstddef>
#include <limits>
#include <vector>

#include "kinship/relationship_rows.h"

namespace contribuciones {

inline constexpr double kNoBound = std::numeric_limits<double>::infinity();
inline constexpr int kGroups = 2;
inline constexpr int kBoars = 0;
inline constexpr int kSows = 1;

// The most litters are whole numbers: candidate i may have at most
// most[i] of the season's K litters (-1: no bound), so upper_i = most_i / 2K,
// and each group's contributions sum to K / 2K = 1/2.
struct ContributionProblem {
  int n = 0;
  kinship::RelationshipRows h;
  std::vector<int> group;
  std::vector<long long> most;
  std::vector<double> upper;
  std::vector<double> merit;
  long long litters = 0;  // K
  double total[kGroups] = {0.5, 0.5};

  double at(int i, int j) const { return h.at(i, j); }
};

// Sets n, group, most, merit, litters and upper (H is set apart).
void set_candidates(ContributionProblem& problem, std::vector<int> group, std::vector<long long> most,
                    std::vector<double> merit, long long litters);

// True when every contribution of the group is bounded and the bounds add up
// to exactly the season's litters: each must then be at its bound.
bool group_at_capacity(const ContributionProblem& problem, int group);

// The most litters the candidates can take: min over the groups of their sum
// of bounds (-1 when neither group is wholly bounded).
long long most_season_litters(const std::vector<int>& group, const std::vector<long long>& most);

// C(c) = 1/2 c'Hc.
double coancestry(const ContributionProblem& problem, const std::vector<double>& c);

// Hc, summed in candidate order. A term whose element of H or contribution
// is 0 is left out: it would leave the sum as it is (a sum that starts at
// +0 and takes only zeros stays +0).
std::vector<double> times_h(const ContributionProblem& problem, const std::vector<double>& c);

}  // namespace contribuciones
