/*
 * Searches for the merit weight with repeated solves on one ActiveSetSolver. After the solve at
 * weight 0 has shown that the ceiling can be reached, the weight is widened until the ceiling is
 * met, the bracket is halved until both ends hold the same set, and a quadratic gives the final
 * weight. Each End pairs a weight with its held set, and the two must be replaced together.
 */
#include "contribuciones/merit_ceiling.h"

#include <algorithm>
#include <cmath>

#include "contribuciones/active_set.h"

namespace contribuciones {

namespace {

constexpr int kWidenings = 60;
constexpr int kHalvings = 200;

double dot(const std::vector<double>& a, const std::vector<double>& b) {
  double sum = 0.0;
  for (std::size_t i = 0; i < a.size(); ++i) sum += a[i] * b[i];
  return sum;
}

struct End {
  double weight = 0.0;
  std::vector<Held> held;
};

// The weight in [low, high] at which a w^2 + b w + c0 = 0.
double root_between(double a, double b, double c0, double low, double high) {
  double root = high;
  if (a > 0.0) {
    // Rounding can push the discriminant of a double root just below zero.
    const double disc = std::max(0.0, b * b - 4.0 * a * c0);
    // Adding two terms of equal sign avoids cancellation, and the other root follows from the
    // product c0/a. For w^2 - 3w + 2, q is 2 and the roots are 2 and 1; the bracket [1.5, 2.5]
    // picks 2.
    const double q = -0.5 * (b + std::copysign(std::sqrt(disc), b));
    const double r1 = q / a;
    const double r2 = q != 0.0 ? c0 / q : r1;
    const double mid = 0.5 * (low + high);
    root = std::fabs(r1 - mid) <= std::fabs(r2 - mid) ? r1 : r2;
  } else if (b != 0.0) {
    root = -c0 / b;
  }
  return std::clamp(root, low, high);
}

}  // namespace

CeilingOptimum least_coancestry(const ContributionProblem& problem) {
  ActiveSetSolver solver(problem);
  solver.solve(0.0);
  return {solver.contributions(), 0.0, true, false, solver.steps()};
}

CeilingOptimum best_merit_under(const ContributionProblem& problem, double ceiling) {
  ActiveSetSolver solver(problem);
  solver.solve(0.0);
  CeilingOptimum out;
  if (coancestry(problem, solver.contributions()) > ceiling) {
    return {solver.contributions(), 0.0, false, false, solver.steps()};
  }
  double largest_merit = 0.0;
  for (double g : problem.merit) largest_merit = std::max(largest_merit, std::fabs(g));
  // With no merit the weight changes nothing, and the division below would be by zero.
  if (largest_merit == 0.0) return {solver.contributions(), 0.0, true, false, solver.steps()};

  End low{0.0, solver.held()};
  End high;
  bool met = false;
  // Scaled so that the first weight times any merit is at most 1e-4 in size.
  double weight = 1e-4 / largest_merit;
  for (int k = 0; k < kWidenings; ++k, weight *= 4.0) {
    solver.solve(weight);
    if (coancestry(problem, solver.contributions()) >= ceiling) {
      high = {weight, solver.held()};
      met = true;
      break;
    }
    low = {weight, solver.held()};
    if (solver.settled_for_larger_weights()) break;
  }
  // The last solve is the one stored in low, so the solver's contributions match low.weight.
  if (!met) return {solver.contributions(), low.weight, true, false, solver.steps()};

  for (int k = 0; k < kHalvings && low.held != high.held; ++k) {
    const double mid = 0.5 * (low.weight + high.weight);
    // A midpoint equal to an end means no double is left between them.
    if (mid <= low.weight || mid >= high.weight) break;
    solver.solve(mid);
    if (coancestry(problem, solver.contributions()) >= ceiling) {
      high = {mid, solver.held()};
    } else {
      low = {mid, solver.held()};
    }
  }
  // The last solve may have been at the high end, so the low end is solved again before its line
  // is read.
  solver.solve(low.weight);
  std::vector<double> at_zero, slope;
  solver.line_in_weight(at_zero, slope);
  const std::vector<double> h_zero = times_h(problem, at_zero);
  const std::vector<double> h_slope = times_h(problem, slope);
  // Coefficients of 1/2 (z + w s)'H(z + w s) - ceiling, with z = at_zero and s = slope; b relies
  // on H being symmetric.
  const double a = 0.5 * dot(slope, h_slope);
  const double b = dot(at_zero, h_slope);
  const double c0 = 0.5 * dot(at_zero, h_zero) - ceiling;
  out.weight = root_between(a, b, c0, low.weight, high.weight);
  out.c.resize(at_zero.size());
  for (std::size_t i = 0; i < at_zero.size(); ++i) {
    out.c[i] = std::clamp(at_zero[i] + out.weight * slope[i], 0.0, problem.upper[i]);
  }
  out.binding = true;
  out.steps = solver.steps();
  return out;
}

}  // namespace contribuciones
