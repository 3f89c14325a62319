// Inbreeding coefficients F(x) = a(x,x) - 1 of the additive relationship
// matrix, in double precision, without building the matrix.
//
// The matrix factors as A = L D L', where L(x,j) is the share of ancestor j's
// genes that x carries along all its paths (1/2 per generation) and D is the
// Mendelian sampling variance of each animal:
//   D(x) = 1/2 - (F(sire) + F(dam)) / 4, an unknown parent counting as F = -1
// (so 1 for a founder, 3/4 - F(parent)/4 with one known parent).
//
// Two exact ways to F(x) = a(sire,dam) / 2 are used, whichever costs less for
// each sire's offspring:
// - the ancestor sweep (Meuwissen and Luo): a(x,x) = sum over x and its
//   ancestors j of L(x,j)^2 D(j), the ancestors taken from the highest row
//   down; it costs about the span of rows between the parents and the oldest
//   ancestor, for each offspring;
// - the sire's relationship column, A e_s = L (D (L' e_s)): one pass down
//   through the sire's ancestors, one pass up to his last mate, giving
//   a(dam, sire) for every mate at once. A boar with many litters costs two
//   passes instead of one sweep per piglet.
#pragma once

#include <optional>
#include <vector>

#include "demografia/pedigree.h"

namespace demografia {

struct Inbreeding {
  std::vector<double> coefficient;  // F, one per row, index 0 unused
  std::vector<double> mendelian;    // D, one per row, index 0 unused
};

// Which way each sire's offspring take: the cheaper (the program's), or one
// of the two for all (to check one against the other).
enum class Method { cheaper, ancestor_sweep, relationship_column };

// Rows are taken in order: an animal's F and D are ready before any later row
// reads them.
Inbreeding compute_inbreeding(const Pedigree& pedigree, Method method = Method::cheaper);

// Individual increase in inbreeding, 1 - (1 - F)^(1 / (t - 1)), for an animal
// with F and equivalent generations t; defined only when t > 1.
std::optional<double> individual_increase(double inbreeding, double equivalent_generations);

}  // namespace demografia
