/*
 * Computes the REML log-likelihood of a solved mixed model, and the score and average information
 * for its variances. Both functions combine figures left in the solution, so it must come from the
 * same variances that are passed in. An effect out of the model adds no term, and its variance is
 * neither logged nor divided by.
 */
#include "evaluacion/restricted_likelihood.h"

#include <cmath>
#include <numbers>

namespace evaluacion {

double restricted_log_likelihood(const MixedModel& model, const ModelSolution& solution, const Variances& variances,
                                 double log_det_a) {
  const auto records = static_cast<double>(model.record_count());
  const auto rank = static_cast<double>(model.fixed_count());
  // The sum builds up minus twice the log-likelihood; the return halves it and turns the sign.
  double twice = (records - rank) * std::log(2.0 * std::numbers::pi);
  twice += records * std::log(variances.residual);
  if (model.with_animal()) twice += static_cast<double>(model.animal_count()) * std::log(variances.additive) + log_det_a;
  if (model.with_permanent()) twice += static_cast<double>(model.sow_count()) * std::log(variances.permanent);
  // The equations are scaled by the residual variance, which puts one factor of it into the
  // determinant for each equation; this takes them out again.
  twice += solution.log_determinant - static_cast<double>(model.size()) * std::log(variances.residual);
  twice += solution.y_p_y_times_residual / variances.residual;
  return -0.5 * twice;
}

namespace {

double share(const Variances& v, int component) {
  return component == 0 ? v.additive : component == 1 ? v.permanent : v.residual;
}

}  // namespace

Derivatives derivatives(const MixedModel& model, const ModelSolution& solution, const Variances& variances) {
  Derivatives out;
  if (model.with_animal()) out.components.push_back(0);
  if (model.with_permanent()) out.components.push_back(1);
  // The residual goes last, since its score is written at count - 1 after the loop.
  out.components.push_back(2);
  const auto count = static_cast<Eigen::Index>(out.components.size());
  const double se = variances.residual;
  const auto records = static_cast<double>(model.record_count());
  // The loop takes off the levels of each effect: 100 records, 5 fixed, 40 animals and 20 sows
  // leave 35. It may fall below zero with a large pedigree; the traces added later belong to the
  // same sum.
  double free = records - static_cast<double>(model.fixed_count());
  std::vector<Eigen::VectorXd> working;
  out.score.resize(count);
  for (Eigen::Index x = 0; x < count; ++x) {
    const int c = out.components[static_cast<std::size_t>(x)];
    const double v = share(variances, c);
    if (c == 0) {
      const auto q = static_cast<double>(model.animal_count());
      free -= q;
      out.score[x] = -0.5 * (q / v - se * solution.animal_trace / (v * v) - solution.animal_quadratic / (v * v));
      working.push_back(model.animal_values(solution.effects) / v);
    } else if (c == 1) {
      const auto s = static_cast<double>(model.sow_count());
      free -= s;
      out.score[x] = -0.5 * (s / v - se * solution.permanent_trace / (v * v) - solution.permanent_quadratic / (v * v));
      working.push_back(model.permanent_values(solution.effects) / v);
    } else {
      working.push_back(solution.residuals / v);
    }
  }
  double residual_trace = free / se;
  if (model.with_animal()) residual_trace += solution.animal_trace / variances.additive;
  if (model.with_permanent()) residual_trace += solution.permanent_trace / variances.permanent;
  out.score[count - 1] = -0.5 * (residual_trace - solution.residuals.squaredNorm() / (se * se));
  out.average_information.resize(count, count);
  for (Eigen::Index x = 0; x < count; ++x) {
    const Eigen::VectorXd& f = working[static_cast<std::size_t>(x)];
    // Uses the factor of the last solve, so the model must not have been solved for other
    // variances since.
    const Eigen::VectorXd p_f = (f - model.times(model.solve_again(model.transpose_times(f)))) / se;
    // The matrix is symmetric, so half the products are enough.
    for (Eigen::Index z = 0; z <= x; ++z) {
      out.average_information(x, z) = out.average_information(z, x) = 0.5 * working[static_cast<std::size_t>(z)].dot(p_f);
    }
  }
  return out;
}

}  // namespace evaluacion
