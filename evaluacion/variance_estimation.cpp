#include "evaluacion/variance_estimation.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "evaluacion/mixed_model.h"
#include "evaluacion/restricted_likelihood.h"

namespace evaluacion {
namespace {

constexpr int kLargestRounds = 200;
constexpr double kChange = 1e-7;
constexpr double kFloorShare = 1e-6;
constexpr int kLargestHalvings = 30;
// A step that lowers the likelihood by no more than this share of it has
// not lowered it: near the highest point the change is rounding.
constexpr double kRounding = 1e-10;

double& share(Variances& v, int component) {
  return component == 0 ? v.additive : component == 1 ? v.permanent : v.residual;
}

double share(const Variances& v, int component) {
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


// A variance held at the floor while the likelihood still rises towards 0
// (its derivative ≤ 0) is at the boundary: 0, the effect left out.
bool leave_out_vanishing(const Derivatives& d, double floor, Variances& v, std::array<bool, 3>& at_boundary) {
  bool left_out = false;
  for (std::size_t x = 0; x + 1 < d.components.size(); ++x) {
    const int c = d.components[x];
    if (share(v, c) <= floor && d.score[static_cast<Eigen::Index>(x)] <= 0) {
      at_boundary[static_cast<std::size_t>(c)] = true;
      share(v, c) = 0;
      left_out = true;
    }
  }
  return left_out;
}

// The REML log-likelihood at v, up to a constant of the model (log|A|);
// nullopt where the equations are not positive definite. The model is
// factored anew at v.
std::optional<double> likelihood_at(MixedModel& model, const Variances& v) {
  ModelSolution s;
  if (!model.solve(v, false, s)) return std::nullopt;
  const double value = restricted_log_likelihood(model, s, v, 0.0);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

// `from` moved a share t of the way to `to`; a variance that would fall
// under the floor goes a tenth of the way there instead.
Variances part_way(const Variances& from, const Variances& to, double t, const std::vector<int>& components,
                   double floor) {
  Variances out = from;
  for (const int c : components) {
    double& value = share(out, c);
    value = share(from, c) + t * (share(to, c) - share(from, c));
    if (value < floor) value = std::max(share(from, c) / 10, floor);
  }
  return out;
}

double largest_change(const Variances& from, const Variances& to, const std::vector<int>& components) {
  double change = 0;
  for (const int c : components) change = std::max(change, std::abs(share(to, c) - share(from, c)) / share(to, c));
  return change;
}

struct Step {
  Variances variances;
  double change = 0;  // the largest relative change of the step proposed
};

// One round: the average-information step (or EM's where AI is not
// positive definite), kept within the parameter space, halved until the
// likelihood rises; when no halving does, EM's step, which never lowers it.
Step climb(MixedModel& model, const ModelSolution& s, const Derivatives& d, const Variances& v, double floor) {
  Variances next;
  if (!average_information_step(d, v, next)) next = expectation_maximisation(model, s, v);
  const Variances em = expectation_maximisation(model, s, v);
  Step step;
  step.change = largest_change(v, part_way(v, next, 1.0, d.components, floor), d.components);
  if (step.change < kChange) {
    step.variances = part_way(v, next, 1.0, d.components, floor);
    return step;
  }
  const std::optional<double> here = restricted_log_likelihood(model, s, v, 0.0);
  double t = 1.0;
  for (int halving = 0; here && halving < kLargestHalvings; ++halving, t /= 2) {
    const Variances tried = part_way(v, next, t, d.components, floor);
    const std::optional<double> there = likelihood_at(model, tried);
    if (there && *there >= *here - kRounding * (1 + std::abs(*here))) {
      step.variances = tried;
      return step;
    }
  }
  step.variances = part_way(v, em, 1.0, d.components, floor);
  step.change = largest_change(v, step.variances, d.components);
  return step;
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
    if (leave_out_vanishing(d, floor, v, out.at_boundary)) {
      model = std::make_unique<MixedModel>(data, fixed, a_inverse, !out.at_boundary[0], !out.at_boundary[1]);
      continue;
    }
    if (v.residual <= floor && d.score[d.score.size() - 1] <= 0) {
      out.at_boundary[2] = true;  // the records fitted by the random effects alone
      break;
    }
    const Step step = climb(*model, s, d, v, floor);
    v = step.variances;
    ++out.rounds;
    if (step.change < kChange) {
      out.converged = true;
      out.standard_errors = standard_errors(d);
      break;
    }
  }
  out.variances = v;
  return out;
}

}  // namespace evaluacion
