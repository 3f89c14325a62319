/*
 * Passes the command line and certificados::run to herd::run_program, and exits with its result.
 */
#include "certificados/certificados.h"
#include "common/program_run.h"

int main(int argc, char** argv) { return herd::run_program(argc, argv, certificados::run); }
