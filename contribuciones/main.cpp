/*
 * Passes the command line to herd::run_program, whose result is the exit status.
 */
#include "contribuciones/contribuciones.h"
#include "common/program_run.h"

int main(int argc, char** argv) { return herd::run_program(argc, argv, contribuciones::run); }
