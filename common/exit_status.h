// The exit status of every program of the suite, the one thing a program's
// end tells the process that started it (a console, libro, a script): 0 after
// a normal end (also after the usage or the version), 16 after a fatal error
// (the message on the error stream, the data files of earlier runs as they
// were). libro reads them back to say how a step ended.
#pragma once

namespace herd {

inline constexpr int kExitNormal = 0;
inline constexpr int kExitFatal = 16;

}  // namespace herd
