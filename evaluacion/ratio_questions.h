// The two questions of the evaluation, in this order:
//
//   Heredabilidad (Intro: estimarla por REML) ?
//   Proporción del ambiente permanente (Intro: 0) ?
//
// Intro alone at the first means REML and the second is not asked. A reply
// takes a decimal point or a decimal comma; one that does not read as a
// number, or is out of range (h² from 0 to below 1, c² from 0 with h² + c²
// below 1), is asked again after a line that says what is wanted. End of
// input at either question is a fatal error.
#pragma once

#include <optional>
#include <string_view>

#include "common/console.h"
#include "evaluacion/evaluation_model.h"

namespace evaluacion {

// nullopt: REML.
std::optional<GivenRatios> ask_ratios(herd::Console& console);

// The reply as a number ("0,35", " .4 "); nothing when it does not read.
std::optional<double> typed_ratio(std::string_view reply);

}  // namespace evaluacion
