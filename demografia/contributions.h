// What the reference population R carries of each ancestor, and the two
// figures that follow from it.
//
// Every animal of R starts with weight 1/n (n = |R|), every other with 0;
// going from the last row to the first, each animal passes half its weight to
// each known parent. An unknown parent slot passes its half to a founder of
// its own (the unknown parent); an animal with both parents unknown is a
// founder and keeps its whole weight. The founders' weights p add up to 1:
//   number of founders              those with p > 0, that is, the founders
//                                   that R descends from (counted by
//                                   descent: over about 1075 generations
//                                   deep a weight of 2^-g is 0 in a double),
//   effective number of founders    fe = 1 / sum of p^2.
//
// The weight w(j) an animal ends with is the mean share of j's genes in R,
// (1/n) sum over x in R of L(x,j) with A = L D L' (kinship/inbreeding.h). So the mean
// coancestry of R, (1/n^2) sum over i, j in R of a(i,j)/2, is
// (1/2) sum over j of D(j) w(j)^2: one pass, no matrix.
#pragma once

#include <optional>
#include <vector>

#include "kinship/animal_table.h"
#include "kinship/inbreeding.h"

namespace demografia {

struct Contributions {
  std::vector<double> weight;          // w, one per row, index 0 unused
  std::vector<double> founder_shares;  // p of every founder, real or unknown parent
  int founders = 0;                    // founders that R descends from (p > 0)
};

Contributions compute_contributions(const kinship::AnimalTable& pedigree, const std::vector<int>& reference);

struct FounderFigures {
  int founders = 0;                          // p > 0
  std::optional<double> effective_founders;  // fe; none when no founder has p > 0
};

FounderFigures founder_figures(const Contributions& contributions);

// (1/n^2) sum over i, j in R of a(i,j)/2; none when R is empty.
std::optional<double> mean_coancestry(const Contributions& contributions, const kinship::Inbreeding& inbreeding,
                                      std::size_t reference_size);

}  // namespace demografia
