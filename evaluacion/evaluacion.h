// evaluacion: the breed's genetic evaluation for piglets weaned per
// farrowing. Reads partos.txt (every record, whatever its estado) and
// genea.txt (the whole herd-book; without it the sows have no known
// parents), asks for the heritability and the permanent environment's share
// (Intro: both estimated by REML), solves the repeatability animal model
// (evaluation_model.h, the engine) and writes evaluacion.res (the report),
// evaluacion.csv (every animal's EBV, accuracy and permanent environment) and
// evaluacion.html (the trend and the spread of the EBVs as charts), replaced
// together at the normal end. The whole run, callable as a function.
#pragma once

#include "common/console.h"

namespace evaluacion {

void run(herd::Console& console);

}  // namespace evaluacion
