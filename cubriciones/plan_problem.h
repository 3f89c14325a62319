// The season's mating plan as numbers: the sows and boars that take part
// (numbered from 0 in code order), how many matings each sow is to have, how
// many sows each boar may serve, and the litter's inbreeding fxy of every pair.
//
// A plan gives each sow at most her number of matings, each with a different
// boar, and each boar at most his number of sows. The best plan has:
//   1. as many sows mated as the numbers allow: every sow her first mating
//      before any sow a second;
//   2. among those, as many matings as the numbers allow;
//   3. among those, the least possible largest fxy;
//   4. among those, the least sum of fxy.
// (1 and 2 do not compete: a plan with the most sows mated can always be
// extended, along augmenting paths that keep every mated sow mated, to the
// most matings.)
#pragma once

#include <vector>

#include "cubriciones/plan_index.h"

namespace cubriciones {

struct PlanProblem {
  int sows = 0;
  int boars = 0;
  std::vector<int> matings;  // per sow, at least 1
  std::vector<int> limits;   // per boar, at least 1
  std::vector<float> fxy;    // sows x boars, one sow's row after another

  float value(Index sow, Index boar) const { return fxy[sow * index_of(boars) + boar]; }
};

// The most matings the numbers allow. Every sow may be mated to every boar,
// once, so by the max-flow min-cut theorem this is the least, over k = 0..boars,
// of the k smallest limits plus the sum over sows of min(matings, boars - k)
// (the cut that leaves those k boars on the sows' side).
long long most_matings(const PlanProblem& problem);
// The most sows with at least one mating: the same with one mating per sow.
long long most_sows_mated(const PlanProblem& problem);

}  // namespace cubriciones
