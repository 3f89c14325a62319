// The end of a program that cannot go on by the ordinary way: an exception
// that nothing catches (an allocation that fails on a thread, or before the
// console is set up) or an exception that cannot even be made for want of
// memory. Then the temporary files being written are removed, the error
// stream gets the program's own message instead of the C++ library's
// "terminate called ...", and the program ends with 16.
#pragma once

namespace herd {

// Puts the last resort in place; run_program() does it first of all.
void install_last_resort();

// The message of a program that has run out of memory.
inline constexpr const char* kOutOfMemory = "Error: no hay memoria suficiente para continuar";

}  // namespace herd
