/*
 * Hands the command line and evaluacion::run to run_program, returning its result.
 */
#include "common/program_run.h"
#include "evaluacion/evaluacion.h"

int main(int argc, char** argv) { return herd::run_program(argc, argv, evaluacion::run); }
