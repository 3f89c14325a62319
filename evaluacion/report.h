// evaluacion.res: the report of the evaluation, in fixed columns.
//
//   the heading (the trait, the model, how the variances were had)
//   DATOS       records read and used, sows, animals, sows that genea.txt
//               lacks, herd-year-season groups, parity classes
//   VARIANZAS   each variance on a line of its own with its label, 6
//               decimals (REML: its standard error), h², c², repeatability,
//               the REML log-likelihood, the rounds, the largest residual
//   the active boars and the active sows ranked by EBV (tattoo, crotal, EBV,
//               accuracy, own records, daughters with records)
//   the genetic trend: mean EBV by birth year
#pragma once

#include <string>
#include <vector>

#include "common/free_line.h"
#include "evaluacion/evaluation_summary.h"

namespace evaluacion {

herd::Lines heading_lines(const Evaluation& evaluation);
herd::Lines data_lines(const Evaluation& evaluation);
herd::Lines variance_lines(const Evaluation& evaluation);
herd::Lines ranking_lines(const Evaluation& evaluation, char sex);
herd::Lines trend_lines(const Evaluation& evaluation);

// What the screen shows at the end: the variances and the counts.
herd::Lines screen_lines(const Evaluation& evaluation);

}  // namespace evaluacion
