/*
 * Turns the records, the pedigree and the variances into EBVs, accuracies and permanent
 * environments. evaluate() takes the inbreeding and the phenotypic variance around the fixed
 * effects first, gets the three variances from the given ratios or from REML, and then solves the
 * mixed model at those variances. The helpers copy the estimate and the solution into the result.
 * The result's vectors are sized before the first early return, so a caller can index them even
 * when nothing was solved.
 */
#include "evaluacion/evaluation_model.h"

#include <cmath>
#include <cstddef>

#include "evaluacion/basis_choice.h"
#include "evaluacion/connected_sets.h"
#include "evaluacion/mixed_model.h"
#include "evaluacion/restricted_likelihood.h"
#include "evaluacion/variance_estimation.h"
#include "kinship/inverse_relationship.h"

namespace evaluacion {
namespace {

// 1 − PEV/((1+F)σ²a) of an animal that the records tell nothing about (a
// founder whose only offspring have no records themselves) comes out as a
// rounding error of the order of 1e-16 instead of 0; under this it is 0, so
// that its accuracy does not come out as 1e-8.
constexpr double kRoundingReliability = 1e-13;

// The rows linked by parenthood to a sow with records: every other row has
// neither information nor an EBV other than 0.
std::vector<bool> informed_rows(const EvaluationData& data) {
  const std::size_t rows = data.pedigree.size();
  ConnectedSets families(rows);
  // Row 0 stands for an unknown parent and is never joined; otherwise all animals with an unknown
  // parent would fall into one family. Example: if row 3 has records and sire 1, rows 1 and 3 are
  // informed, while an unrelated row 2 is not.
  for (std::size_t i = 1; i < rows; ++i) {
    const kinship::Parents& p = data.pedigree[i];
    if (p.sire != 0) families.join(static_cast<std::int32_t>(i), p.sire);
    if (p.dam != 0) families.join(static_cast<std::int32_t>(i), p.dam);
  }
  std::vector<bool> recorded(rows, false);
  // Roots are looked up only after the last join, because a join can change the root of a family.
  for (const Record& r : data.records) recorded[static_cast<std::size_t>(families.root(r.animal))] = true;
  std::vector<bool> informed(rows, false);
  for (std::size_t i = 1; i < rows; ++i) informed[i] = recorded[static_cast<std::size_t>(families.root(static_cast<std::int32_t>(i)))];
  return informed;
}

// The three parts add up to the phenotypic variance. With h² = 0.1, c² = 0.05 and a phenotypic
// variance of 8 they are 0.8, 0.4 and 6.8; h² + c² < 1 keeps the residual above 0.
Variances from_ratios(const GivenRatios& given, double phenotypic) {
  return {given.heritability * phenotypic, given.permanent_share * phenotypic,
          (1.0 - given.heritability - given.permanent_share) * phenotypic};
}

void take_estimate(const VarianceEstimate& estimate, EvaluationResult& out) {
  out.variances = estimate.variances;
  out.standard_errors = estimate.standard_errors;
  out.at_boundary = estimate.at_boundary;
  out.estimated = true;
  out.rounds = estimate.rounds;
  out.converged = estimate.converged && !estimate.at_boundary[0] && !estimate.at_boundary[1] && !estimate.at_boundary[2];
}

void take_solution(const EvaluationData& data, const MixedModel& model, const ModelSolution& s, EvaluationResult& out) {
  const Variances& v = out.variances;
  // A model fitted without the permanent environment has no equations for it, and the sows keep
  // the zeros that evaluate() put there.
  if (model.with_permanent()) {
    for (std::int32_t sow = 0; sow < data.sow_count; ++sow) {
      out.permanent[static_cast<std::size_t>(sow)] = s.effects[model.permanent_equation(sow)];
    }
  }
  if (!model.with_animal()) return;
  const std::vector<bool> informed = informed_rows(data);
  for (std::size_t i = 1; i < data.pedigree.size(); ++i) {
    if (!informed[i]) continue;
    const Eigen::Index equation = model.animal_equation(static_cast<std::int32_t>(i));
    // The prediction error variance is σ²e times the animal's diagonal element of the inverse.
    // With σ²e = 6, an element of 0.1, σ²a = 1 and F = 0 it is 0.6, so the reliability is 0.4 and
    // the accuracy about 0.63.
    const double error_variance = v.residual * model.inverse(equation, equation);
    const double reliability = 1.0 - error_variance / ((1.0 + out.inbreeding[i]) * v.additive);
    out.breeding_value[i] = s.effects[equation];
    // The threshold also keeps a reliability that rounding made slightly negative away from the
    // square root.
    out.accuracy[i] = reliability > kRoundingReliability ? std::sqrt(reliability) : 0.0;
  }
}

}  // namespace

EvaluationResult evaluate(const EvaluationData& data, std::optional<GivenRatios> given, DroppedLevel dropped) {
  EvaluationResult out;
  const std::size_t rows = data.pedigree.size();
  out.breeding_value.assign(rows, 0.0);
  out.accuracy.assign(rows, 0.0);
  out.permanent.assign(static_cast<std::size_t>(data.sow_count), 0.0);
  const kinship::Inbreeding inbreeding = kinship::meuwissen_luo(data.pedigree);
  out.inbreeding = inbreeding.coefficient;
  out.inbreeding.resize(rows, 0.0);
  const FixedEffects fixed = fixed_effects(data, dropped);
  out.fixed_rank = fixed.rank;
  out.phenotypic_variance = phenotypic_variance(data, fixed);
  // With no spread around the fixed effects there is nothing to share out among the variances, so
  // every EBV stays 0.
  if (out.phenotypic_variance <= 0) return out;
  const std::vector<kinship::InverseElement> a_inverse = kinship::inverse_relationship(data.pedigree, inbreeding.mendelian);
  if (given) {
    out.variances = from_ratios(*given, out.phenotypic_variance);
  } else {
    take_estimate(estimate_variances(data, fixed, a_inverse, out.phenotypic_variance), out);
  }
  // REML can report the residual as 0; the result then keeps the estimates, but no EBVs are solved
  // for.
  if (out.variances.residual <= 0) return out;
  // An effect whose variance is 0 is left out of the model: the equations weigh a random effect by
  // σ²e over its own variance, which has no value at 0.
  MixedModel model(data, fixed, a_inverse, out.variances.additive > 0, out.variances.permanent > 0 && data.sow_count > 0);
  ModelSolution s;
  if (!model.solve(out.variances, true, s)) return out;
  double log_det_a = 0;
  // A = T D T′ with T unit triangular and D the Mendelian sampling variances, so log|A| is the sum
  // of their logs. Two founders (1 and 1) and their offspring (0.5) give log 0.5, about −0.693.
  for (std::size_t i = 1; i < rows; ++i) log_det_a += std::log(inbreeding.mendelian[i]);
  out.log_likelihood = restricted_log_likelihood(model, s, out.variances, log_det_a);
  out.largest_residual = s.largest_residual;
  out.factor_nonzeros = s.factor_nonzeros;
  take_solution(data, model, s, out);
  return out;
}

EvaluationResult evaluate(const EvaluationData& data, std::optional<GivenRatios> given) {
  return evaluate(data, given, DroppedLevel::parity_class);
}

}  // namespace evaluacion
