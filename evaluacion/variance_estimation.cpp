#include "evaluacion/variance_estimation.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "evaluacion/mixed_model.h"
#include "evaluacion/restricted_likelihood.h"

namespace evaluacion {
namespace {

constexpr int kLargestRounds = 200;
constexpr double kChange = 1e-7;
constexpr double kFloorShare = 1e-6;

double& share(Variances& v, int component) {
  return component == 0 ? v.additive : component == 1 ? v.permanent : v.residual;
}

bool some_sow_repeats(const EvaluationData& data) {
  std::vector<int> records(static_cast<std::size_t>(data.sow_count), 0);
  for (const Record& r : data.records) {
    if (++records[static_cast<std::size_t>(r.sow)] > 1) return true;
  }
  return false;
}

// The EM round: each random effect's quadratic and trace over its count,
// σ²e = σ²e y′Py / (N − r).
Variances expectation_maximisation(const MixedModel& model, const ModelSolution& s, const Variances& v) {
  Variances next = v;
  if (model.with_animal()) {
    next.additive = (s.animal_quadratic + v.residual * s.animal_trace) / static_cast<double>(model.animal_count());
  }
  if (model.with_permanent()) {
    next.permanent = (s.permanent_quadratic + v.residual * s.permanent_trace) / static_cast<double>(model.sow_count());
  }
  next.residual = s.y_p_y_times_residual / static_cast<double>(model.record_count() - model.fixed_count());
  return next;
}

// Newton's step with the average information; false when AI is not positive definite.
bool average_information_step(const Derivatives& d, const Variances& v, Variances& next) {
  const Eigen::LDLT<Eigen::MatrixXd> ai(d.average_information);
  if (ai.info() != Eigen::Success || !ai.isPositive() || (ai.vectorD().array() <= 0).any()) return false;
  const Eigen::VectorXd step = ai.solve(d.score);
  next = v;
  for (std::size_t x = 0; x < d.components.size(); ++x) share(next, d.components[x]) += step[static_cast<Eigen::Index>(x)];
  return true;
}

Variances standard_errors(const Derivatives& d) {
  Variances se;
  const Eigen::MatrixXd inverse = d.average_information.inverse();
  for (std::size_t x = 0; x < d.components.size(); ++x) {
    const auto i = static_cast<Eigen::Index>(x);
    share(se, d.components[x]) = std::sqrt(std::max(0.0, inverse(i, i)));
  }
  return se;
}

}  // namespace

VarianceEstimate estimate_variances(const EvaluationData& data, const FixedEffects& fixed,
                                    const std::vector<kinship::InverseElement>& a_inverse, double phenotypic_variance) {
  VarianceEstimate out;
  Variances v{0.2 * phenotypic_variance, 0.1 * phenotypic_variance, 0.7 * phenotypic_variance};
  if (!some_sow_repeats(data)) {
    out.at_boundary[1] = true;
    v.permanent = 0;
  }
  const double floor = kFloorShare * phenotypic_variance;
  auto model = std::make_unique<MixedModel>(data, fixed, a_inverse, true, !out.at_boundary[1]);
  while (out.rounds < kLargestRounds) {
    ModelSolution s;
    if (!model->solve(v, true, s)) break;
    const Derivatives d = derivatives(*model, s, v);
    bool left_out = false;
    for (std::size_t x = 0; x + 1 < d.components.size(); ++x) {
      const int c = d.components[x];
      if (share(v, c) <= floor && d.score[static_cast<Eigen::Index>(x)] <= 0) {
        out.at_boundary[static_cast<std::size_t>(c)] = true;
        share(v, c) = 0;
        left_out = true;
      }
    }
    if (left_out) {
      model = std::make_unique<MixedModel>(data, fixed, a_inverse, !out.at_boundary[0], !out.at_boundary[1]);
      continue;
    }
    Variances next;
    if (!average_information_step(d, v, next)) next = expectation_maximisation(*model, s, v);
    double change = 0;
    for (const int c : d.components) {
      double& value = share(next, c);
      if (value < floor) value = std::max(share(v, c) / 10, floor);
      change = std::max(change, std::abs(value - share(v, c)) / value);
    }
    v = next;
    ++out.rounds;
    if (change < kChange) {
      out.converged = true;
      out.standard_errors = standard_errors(d);
      break;
    }
  }
  out.variances = v;
  return out;
}

}  // namespace evaluacion
