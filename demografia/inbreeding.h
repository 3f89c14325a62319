// Inbreeding coefficients F(x) = a(x,x) - 1 of the additive relationship
// matrix, in double precision, without building the matrix.
//
// The matrix factors as A = L D L', where L(x,j) is the share of ancestor j's
// genes that x carries along all its paths (1/2 per generation) and D is the
// Mendelian sampling variance of each animal:
//   D(x) = 1/2 - (F(sire) + F(dam)) / 4, an unknown parent counting as F = -1
// (so 1 for a founder, 3/4 - F(parent)/4 with one known parent).
// a(x,x) = sum over x and its ancestors j of L(x,j)^2 D(j) (Meuwissen and Luo).
#pragma once

#include <optional>
#include <vector>

#include "pedigree.h"

namespace demografia {

struct Inbreeding {
  std::vector<double> coefficient;  // F, one per row, index 0 unused
  std::vector<double> mendelian;    // D, one per row, index 0 unused
};

// Rows are taken in order: every known parent's F is ready before its
// offspring's. Each animal's ancestors are visited in decreasing row order
// with a dense array, so the work for one animal is at most the span of rows
// between its parents and its oldest ancestor.
Inbreeding compute_inbreeding(const Pedigree& pedigree);

// Individual increase in inbreeding, 1 - (1 - F)^(1 / (t - 1)), for an animal
// with F and equivalent generations t; defined only when t > 1.
std::optional<double> individual_increase(double inbreeding, double equivalent_generations);

}  // namespace demografia
