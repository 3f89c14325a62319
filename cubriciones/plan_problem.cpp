/*
 * Finds how many matings the numbers allow without building a plan, by taking the smallest of
 * boars + 1 cuts.
 */
#include "cubriciones/plan_problem.h"

#include <algorithm>
#include <limits>

namespace cubriciones {

namespace {

long long most_matings(const PlanProblem& problem, int most_per_sow) {
  std::vector<int> limits = problem.limits;
  // In rising order, the first k limits add up to the least that any k boars can have.
  std::sort(limits.begin(), limits.end());
  long long best = std::numeric_limits<long long>::max();
  long long smallest_limits = 0;
  for (int k = 0; k <= problem.boars; ++k) {
    if (k > 0) smallest_limits += limits[static_cast<std::size_t>(k - 1)];
    long long cut = smallest_limits;
    // With limits 1 and 3 and two sows asking 2 each, the cuts are 4, 1 + 1 + 1 = 3 and 4, so 3
    // matings fit.
    for (int m : problem.matings) cut += std::min({m, most_per_sow, problem.boars - k});
    best = std::min(best, cut);
  }
  return best;
}

}  // namespace

long long most_matings(const PlanProblem& problem) { return most_matings(problem, std::numeric_limits<int>::max()); }

long long most_sows_mated(const PlanProblem& problem) { return most_matings(problem, 1); }

}  // namespace cubriciones
