// σ²a, σ²pe and σ²e by REML: average-information rounds (Newton's step with
// the average of the observed and expected information), an EM round with
// exact traces where that matrix is not positive definite, until every
// variance changes by less than 1e-7 relative between rounds. A step is
// taken only where the REML likelihood does not fall: it is halved until it
// rises, and when no halving does, EM's step (which never lowers it) is
// taken instead, so that with few degrees of freedom no variance runs off.
//
// A variance driven below 1e-6 σ²p is held there; when the likelihood still
// falls towards 0 there (its derivative ≤ 0) the estimate is at the boundary:
// 0, the effect left out of the model and the others estimated without it.
// σ²e held at the floor while the likelihood still rises towards 0 (the
// records fitted by the random effects alone) ends the estimation there, at
// the boundary. Without a sow of two records or more, σ²pe cannot be told from σ²e: it is
// at the boundary from the start.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "evaluacion/evaluation_model.h"
#include "evaluacion/fixed_effects.h"
#include "kinship/inverse_relationship.h"

namespace evaluacion {

struct VarianceEstimate {
  Variances variances;
  // sqrt of the diagonal of AI⁻¹ once converged; 0 at the boundary.
  std::optional<Variances> standard_errors;
  std::array<bool, 3> at_boundary{false, false, false};
  int rounds = 0;
  bool converged = false;
};

VarianceEstimate estimate_variances(const EvaluationData& data, const FixedEffects& fixed,
                                    const std::vector<kinship::InverseElement>& a_inverse, double phenotypic_variance);

}  // namespace evaluacion
