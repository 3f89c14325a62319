// The Cholesky factor L L' of H restricted to the free candidates of an
// active-set step, kept up to date as a candidate joins (a row appended) or
// leaves (a row and column taken out, the triangle restored by plane
// rotations), so that no step refactors the whole block.
#pragma once

#include <vector>

#include "contribuciones/contribution_problem.h"

namespace contribuciones {

class FreeFactor {
 public:
  explicit FreeFactor(const ContributionProblem& problem) : problem_(problem) {}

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

 private:
  double& at(int i, int j) { return l_[static_cast<std::size_t>(i) * stride_ + static_cast<std::size_t>(j)]; }
  double at(int i, int j) const { return l_[static_cast<std::size_t>(i) * stride_ + static_cast<std::size_t>(j)]; }
  void reserve(int rows);

  const ContributionProblem& problem_;
  std::vector<int> members_;
  std::vector<double> l_;  // rows of stride_ elements, lower triangle
  std::size_t stride_ = 0;
};

}  // namespace contribuciones
