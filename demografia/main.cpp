/*
 * Hands demografia::run and the standard console to herd::run_program, whose result becomes the
 * exit status.
 */
#include "demografia.h"
#include "program_run.h"

int main() { return herd::run_program(herd::standard_console(), demografia::run); }
