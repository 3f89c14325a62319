// How every program starts and ends.
//
//   int main() { return herd::run_program(herd::standard_console(), ordena::run); }
//
// run_program calls the program's body. After a normal end it shows
// "Program Completed" and "Press Enter to Continue.", waits for Enter and
// returns 0. When the body throws FatalError, the message goes to the error
// stream, the same two lines follow, and it returns 16.
#pragma once

#include <functional>

#include "console.h"

namespace herd {

inline constexpr int kExitNormal = 0;
inline constexpr int kExitFatal = 16;

int run_program(Console& console, const std::function<void(Console&)>& body);

// The process console (standard input, output and error), set up for the
// system: binary standard streams, Windows-1252 console output on Windows.
Console& standard_console();

}  // namespace herd
