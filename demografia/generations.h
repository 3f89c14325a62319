// How deep the known pedigree of every animal goes, counted three ways.
//
//   maximum     m(x): 0 when both parents are unknown, else 1 + the largest m
//               of its known parents;
//   complete    g(x): 0 when a parent is unknown, else 1 + min(g(sire), g(dam));
//   equivalent  t(x): the sum over its known parents p of (1 + t(p)) / 2.
#pragma once

#include <vector>

#include "kinship/animal_table.h"

namespace demografia {

struct Generations {
  int maximum = 0;
  int complete = 0;
  double equivalent = 0.0;
};

// One entry per row, index 0 unused. One pass in row order.
std::vector<Generations> count_generations(const kinship::AnimalTable& pedigree);

}  // namespace demografia
