// libro: one menu for the whole chain of the herd-book. Started in the data
// folder, it runs the programs that stand beside its own executable, in that
// folder and with the console handed over to them; before each program it
// keeps the reports that program is about to replace (historico/), and after
// it says what was written. After the pedigree step it shows the problems
// infogen.res reports. Reads no data file of its own; writes only the copies
// in historico/. The menu's choices come from the programs' program.json.
#pragma once

#include <filesystem>

#include "common/console.h"

namespace libro {

// The whole run, with the programs in the folder of this executable.
void run(herd::Console& console);

// The menu, with the programs in `programs_folder`. Ends when the user leaves
// or the keyboard input ends.
void run_menu(herd::Console& console, const std::filesystem::path& programs_folder);

}  // namespace libro
