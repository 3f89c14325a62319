// The exact minimum of 1/2 c'Hc - weight * merit'c over the bounds and the
// two sums of a ContributionProblem, by a primal active-set method.
//
// Each candidate is at its lower bound (0), at its upper bound or free. A
// step solves the problem with the bounded candidates held where they are
// and the free ones unbounded (H of the free block by an updated Cholesky
// factor, the two sums by their Lagrange multipliers); if that point breaks a
// bound, the step goes as far as it can and the first candidate to meet its
// bound (the lowest index of a tie) is held there; otherwise the held
// candidate whose multiplier has the wrong sign most (the lowest index after
// a step of length 0) is freed. It ends when no multiplier has the wrong
// sign: then the point satisfies every optimality condition. H positive
// definite makes the minimum unique.
//
// The start: a group whose bounds add up to its sum exactly is held at its
// bounds throughout; another starts with its whole sum on its least inbred
// unbounded candidate, or, when all are bounded, filled to the bounds in
// order with the last litter shared by two candidates. solve() may be called
// again with another weight, from where the last solve ended.
#pragma once

#include <vector>

#include "contribuciones/contribution_problem.h"
#include "contribuciones/column_workers.h"
#include "contribuciones/free_factor.h"

namespace contribuciones {

enum class Held : unsigned char { lower, upper, free };

class ActiveSetSolver {
 public:
  // The problem must be feasible (most_season_litters() >= litters, or -1).
  explicit ActiveSetSolver(const ContributionProblem& problem);

  void solve(double weight);

  const std::vector<double>& contributions() const { return c_; }
  const std::vector<Held>& held() const { return held_; }
  long long steps() const { return steps_; }

  // The solution for the present held set as a line in the weight:
  // c(weight) = at_zero + weight * slope (the held candidates in at_zero).
  void line_in_weight(std::vector<double>& at_zero, std::vector<double>& slope) const;

  // True when the last solution stays the solution for every larger weight:
  // it does not move with the weight (the free candidates' slope is 0) and
  // no held candidate's multiplier turns to the wrong sign as the weight grows.
  bool settled_for_larger_weights() const;

 private:
  struct FreePoint {
    std::vector<double> x;  // members() order
    double nu[kGroups] = {0.0, 0.0};
  };

  void start_group(int group);
  // The minimum with the held candidates fixed; `weight_term` and
  // `with_sums` select the parts of the right-hand side.
  FreePoint free_minimum(double weight, bool held_terms) const;
  void hold(int position, Held side);
  void release(int candidate);
  void refresh_held_product();
  int free_in_group(int group) const;

  const ContributionProblem& problem_;
  FreeFactor factor_;
  std::vector<double> c_;
  std::vector<Held> held_;
  std::vector<bool> fixed_group_;
  std::vector<double> held_product_;        // H c over the candidates held at their upper bound
  ColumnWorkers workers_;
  long long steps_ = 0;
};

}  // namespace contribuciones
