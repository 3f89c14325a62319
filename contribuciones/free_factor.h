// The Cholesky factor L L' of H restricted to the free candidates of an
// active-set step, kept up to date as a candidate joins (a row appended) or
// leaves (a row and column taken out, the triangle restored by plane
// rotations), so that no step refactors the whole block.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "contribuciones/contribution_problem.h"

namespace contribuciones {

class FreeFactor {
 public:
  explicit FreeFactor(const ContributionProblem& problem) : problem_(problem), whole_row_(problem.h) {}

  int size() const { return static_cast<int>(members_.size()); }
  // The candidates, in the order of the factor's rows.
  const std::vector<int>& members() const { return members_; }

  // Appends a candidate. Throws FatalError when H is not positive definite
  // on the new block.
  void add(int candidate);
  // Takes out the member at `position` (0 .. size()-1).
  void remove(int position);

  // Solves (H_FF) x = b in place; b in the order of members().
  void solve(std::vector<double>& b) const;
  // The same for several right-hand sides (at most kMostTogether), the
  // factor read once for all: each b gets exactly the operations, in the
  // same order, that solve(b) gives it. The k-th right-hand side of the
  // last call is remembered with its forward solution L y = b: the rows
  // of L and the elements of b that are the same since then give the same
  // elements of y, which are not worked out again.
  static constexpr std::size_t kMostTogether = 3;
  void solve_together(std::span<std::vector<double>* const> bs) const;

  // Where row i of L starts. Row i holds i + 2 elements: the triangle's
  // i + 1 and one more, to the right of the diagonal, that a removal's
  // rotations use and leave 0.
  static std::size_t offset(std::size_t i) { return i * (i + 3) / 2; }
  static std::size_t offset(int row) { return offset(static_cast<std::size_t>(row)); }

 private:
  double& at(int i, int j) { return l_[offset(i) + static_cast<std::size_t>(j)]; }
  double at(int i, int j) const { return l_[offset(i) + static_cast<std::size_t>(j)]; }
  void reserve(int rows);
  template <std::size_t R>
  void solve_with(std::vector<double>* const* bs, bool remembered) const;
  // L w = h for a new row w of L (h its candidate's row of H); returns the
  // new diagonal's square.
  double new_row(const float* row, double* w, double diagonal) const;
  double new_row_on_identity(const float* row, double* w, double diagonal) const;
  static void solve_on_identity(std::vector<double>& b);
  // A row of L changed (or came in): it gets a new version.
  void renew(int row);

  // The forward solution of a right-hand side, and the versions of the rows
  // of L it was worked out with.
  struct Forward {
    std::vector<double> b;
    std::vector<double> y;
    std::vector<unsigned long long> versions;
  };
  // How many leading elements of y the remembered solution still gives.
  std::size_t still_valid(const Forward& forward, const std::vector<double>& b) const;

  const ContributionProblem& problem_;
  kinship::WholeRow whole_row_;  // the joining candidate's row of H
  std::vector<int> members_;
  std::vector<double> l_;  // the rows of L one after another
  // L is the identity, every element off the diagonal +0 (candidates whose
  // relationships are all 0, as founders' are): the work on it then comes
  // down to the signs of zeros, and its rows are not written out.
  bool identity_ = true;
  std::vector<unsigned long long> version_;  // per row of L
  unsigned long long next_version_ = 0;
  mutable Forward forward_[kMostTogether];
};

}  // namespace contribuciones
