// The columns of X: herd-year-season groups and parity classes,
// cross-classified. X has full rank once every level without records is left
// out and one level of each connected set of groups and classes (a set linked
// by records sharing a group or a class) is set to zero; rank X is then the
// levels kept. Which level of a set goes makes no difference to the EBVs,
// their accuracies or the likelihood; the program drops a parity class, and
// the tests drop a group to show it.
#pragma once

#include <cstdint>
#include <vector>

#include "evaluacion/evaluation_model.h"

namespace evaluacion {

enum class DroppedLevel { parity_class, group };

struct FixedEffects {
  // The column of X of each group and each class, −1 for a level left out.
  std::vector<std::int32_t> group_column;
  std::vector<std::int32_t> class_column;
  std::int32_t rank = 0;  // the columns kept
};

FixedEffects fixed_effects(const EvaluationData& data, DroppedLevel dropped);

// SSE/(N − rank X): the records' mean square around the fixed effects alone
// (0 when N = rank X).
double phenotypic_variance(const EvaluationData& data, const FixedEffects& fixed);

}  // namespace evaluacion
