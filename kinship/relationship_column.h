// One column of the additive relationship matrix, a(j, s) for a chosen animal
// s and every row j, without building the matrix: with A = L D L'
// (inbreeding.h), A e_s = L (D (L' e_s)):
//   down  L' e_s, the share of s's genes from each of its ancestors (a pass
//         from s to its oldest ancestor), times D;
//   up    L times that, row by row from the parents' values, from the oldest
//         ancestor on. Rows below the oldest ancestor share no ancestor with s
//         and hold 0.
// A share halved below the smallest double is 0 and goes no further.
#pragma once

#include <vector>

#include "kinship/inbreeding.h"

namespace kinship {

class RelationshipColumn {
 public:
  // The parents and D are read, not copied: D of s and of all its ancestors
  // (rows not above s) must be ready when the column of s is computed. Every
  // known parent's row is lower than its offspring's.
  RelationshipColumn(const std::vector<Parents>& rows, const std::vector<double>& mendelian);

  // The lowest row among `row` and its ancestors.
  int oldest_ancestor(int row) const { return oldest_ancestor_[row]; }

  // a(j, s) for every row j up to `last` (last >= s), indexed by row; rows
  // above `last` hold 0. Valid until the next call.
  const std::vector<double>& compute(int s, int last);

 private:
  const std::vector<Parents>& rows_;
  const std::vector<double>& mendelian_;
  std::vector<int> oldest_ancestor_;
  std::vector<double> share_;   // all zeros between calls
  std::vector<double> column_;  // zeros outside [first_, last_]
  int first_ = 1;
  int last_ = 0;
};

// Room for `count` columns of the same pedigree, one for each thread that
// computes columns at once: at least one, fewer than asked when memory runs
// short, so that the threads allocate nothing.
std::vector<RelationshipColumn> column_rooms(const std::vector<Parents>& rows, const std::vector<double>& mendelian,
                                             int count);

}  // namespace kinship
