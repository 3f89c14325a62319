// The command line. The programs take no arguments: they work on the files of
// the folder they are started in. Any argument shows a short usage instead
// ("--version": the suite's version), and the program ends at once, without
// reading or writing a file and without the end prompt.
#pragma once

#include "common/console.h"

namespace herd {

// False when the command line holds only the program's name. Otherwise shows
// the usage or the version on the console and returns true.
bool answer_arguments(int argc, const char* const* argv, Console& console);

}  // namespace herd
