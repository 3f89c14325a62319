// evaluate() with the fixed effects' rank taken out another way, for the
// tests that show it makes no difference.
#pragma once

#include <optional>

#include "evaluacion/evaluation_model.h"
#include "evaluacion/fixed_effects.h"

namespace evaluacion {

EvaluationResult evaluate(const EvaluationData& data, std::optional<GivenRatios> given, DroppedLevel dropped);

}  // namespace evaluacion
