// The REML log-likelihood of a solution and, for the estimation, its first
// derivatives and the average information, all from the mixed-model
// equations (never V):
//
//   log|V| + log|X′V⁻¹X| = N log σ²e + q log σ²a + log|A| + S log σ²pe
//                          + log|C| − dim(C) log σ²e
//   y′Py = (y′y − ŝ′rhs)/σ²e
//
//   ∂l/∂σ²a  = −½ [q/σ²a − σ²e tr(A⁻¹C^aa)/σ⁴a − â′A⁻¹â/σ⁴a]
//   ∂l/∂σ²pe = −½ [S/σ²pe − σ²e tr(C^pp)/σ⁴pe − p̂′p̂/σ⁴pe]
//   ∂l/∂σ²e  = −½ [(N − r − q − S)/σ²e + tr(A⁻¹C^aa)/σ²a + tr(C^pp)/σ²pe − ê′ê/σ⁴e]
//
//   AI_ij = ½ f_i′ P f_j, f = Zâ/σ²a, Wp̂/σ²pe, ê/σ²e (each V_i P y), and
//   P f = (f − M C⁻¹ M′f)/σ²e, one more solve with the factor for each f.
//
// C is the coefficient matrix with λa = σ²e/σ²a and λp = σ²e/σ²pe, so that
// PEV = σ²e C⁻¹. q and S count only an effect in the model.
#pragma once

#include <Eigen/Dense>
#include <vector>

#include "evaluacion/mixed_model.h"

namespace evaluacion {

// −½[(N − r) log 2π + log|V| + log|X′V⁻¹X| + y′Py]; `log_det_a` = Σ log d_i.
double restricted_log_likelihood(const MixedModel& model, const ModelSolution& solution, const Variances& variances,
                                 double log_det_a);

// The variances in the model, in the order additive, permanent, residual
// (a component left out is skipped).
struct Derivatives {
  std::vector<int> components;  // 0 additive, 1 permanent, 2 residual
  Eigen::VectorXd score;
  Eigen::MatrixXd average_information;
};

// After model.solve(variances, true, solution).
Derivatives derivatives(const MixedModel& model, const ModelSolution& solution, const Variances& variances);

}  // namespace evaluacion
