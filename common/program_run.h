// How every program starts and ends.
//
//   int main(int argc, char** argv) { return herd::run_program(argc, argv, ordena::run); }
//
// With arguments on the command line, run_program shows the usage (or the
// version) and returns 0 without running the body. Otherwise it first completes
// the sets of outputs that a killed run left half replaced in the working
// folder, with a notice (output_set.h), then calls the program's body. After a normal end it shows
// "Program Completed" and "Press Enter to Continue.", waits for Enter and
// returns 0. When the body throws FatalError, the message goes to the error
// stream, the same two lines follow, and it returns 16 (common/exit_status.h).
#pragma once

#include <functional>

#include "common/console.h"
#include "common/exit_status.h"

namespace herd {

int run_program(Console& console, const std::function<void(Console&)>& body);

// The whole process: the command line answered (common/program_arguments.h),
// or the body run on the standard console.
int run_program(int argc, char** argv, const std::function<void(Console&)>& body);

// The process console (standard input, output and error), set up for the
// system first (platform::prepare_process: closed standard streams on the null
// device, no death by a broken pipe or a size limit, temporary files removed
// on an interrupt; binary streams and Windows-1252 output on Windows), output
// converted to UTF-8 on a terminal that shows UTF-8 (utf8_screen.h).
Console& standard_console();

}  // namespace herd
