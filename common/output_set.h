// A run's outputs replaced as one set (commit_together in output_file.h).
//
// Before the first of several outputs is moved into place, a journal names
// every move, temporary file -> output: ".salidas.PID.diario" in the folder
// of the first output, one "TEMPORARY<tab>OUTPUT" line a move and then the
// line "fin", on the disk before the first move. It is removed after the last
// move. Every temporary file is whole and on the disk before the journal is
// written, so a run killed between two moves (the power cut, the Task
// Manager: nothing the program can hold back) leaves a journal from which the
// set can be completed: the next run of any program of the suite in that
// folder, libro among them, moves what is left of it into place before it does
// anything else, and says so. A journal without its last line was cut while
// it was written, before any move: the earlier set stands, and it is removed.
#pragma once

#include <string>
#include <vector>

#include "common/platform.h"

namespace herd {

// Writes the journal of `moves` (the first one's folder); gives its name.
// Throws FatalError when it cannot be written.
std::string begin_output_set(const std::vector<platform::FileMove>& moves);
// Removes the journal once every move is made and on the disk.
void end_output_set(const std::string& journal);

// Completes the sets that killed runs left half replaced in the working
// folder; gives what to tell the staff, one message a set that was completed
// now or could not be, in Spanish ("" when nothing was left to do).
std::vector<std::string> complete_interrupted_output_sets();

}  // namespace herd
