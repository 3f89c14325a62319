// The inverse of the additive relationship matrix, A⁻¹, straight from the
// parents by Henderson's rules with inbreeding, without ever forming A:
//
//   A⁻¹ = Σ_i w_i w_i′ / d_i,   w_i = e_i − ½ e_sire − ½ e_dam (an unknown
//   parent's term left out),
//
//   d_i = ½ − ¼ (F_sire + F_dam)   both parents known
//       = ¾ − ¼ F_parent           one parent known
//       = 1                        both unknown
//
// d_i is the Mendelian sampling variance of row i (in units of σ²a), D of
// meuwissen_luo() (inbreeding.h), so A = T D T′ and log|A| = Σ log d_i.
// Rows 1..n; row 0 is unused.
#pragma once

#include <cstdint>
#include <vector>

#include "kinship/inbreeding.h"

namespace kinship {

// One element of the lower triangle of A⁻¹ (row >= column, rows 1..n).
// A pair may appear more than once: its elements add up.
struct InverseElement {
  std::int32_t row = 0;
  std::int32_t column = 0;
  double value = 0;
};

// The elements of A⁻¹, at most six a row, from the parents and d_i
// (Inbreeding::mendelian).
std::vector<InverseElement> inverse_relationship(const std::vector<Parents>& rows, const std::vector<double>& mendelian);

}  // namespace kinship
