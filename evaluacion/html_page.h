// evaluacion.html: the evaluation for the breeders, one page in UTF-8 with
// everything inline and no script: the variances and what they mean, the
// genetic trend and the spread of the EBVs as charts, the best active boars
// and sows, and how to read the figures.
#pragma once

#include <string>

#include "common/free_line.h"
#include "evaluacion/evaluation_summary.h"

namespace evaluacion {

// `date`: the day of the evaluation, in words ("3 de enero de 2027").
herd::Lines html_page(const Evaluation& evaluation, const std::string& date);

}  // namespace evaluacion
