// What the portable halves of the system code (platform.cpp, child_process.cpp)
// ask of the one system file built for the machine: platform_posix.cpp and
// child_process_posix.cpp, or platform_windows.cpp and
// child_process_windows.cpp (common/CMakeLists.txt chooses). Only those files
// include this header.
#pragma once

#include <filesystem>
#include <string>

#include "common/child_process.h"

namespace herd::platform::parts {

// ---- platform.cpp asks of the system file ----

long process_id();

// True while a process of that number runs (or may run: one that this
// process may not look at is taken to be running).
bool process_is_running(long id);

// Removes a file at once; safe in an interrupt handler (the name is whole).
void remove_now(const char* name);

// Interrupts are held back (POSIX: signals blocked; Windows: the console
// handler waits) from hold_back_interrupts() to let_interrupts_through(), so
// that the handler never removes a name that has just become the output
// itself. The two come in pairs on one thread.
void hold_back_interrupts();
void let_interrupts_through();

// Moves `from` over `to`; false on failure (failure_reason() says why).
bool move_over(const std::string& from, const std::string& to);

// ---- the system file asks of platform.cpp ----

// Removes every temporary file held for removal on an interrupt; called only
// from the interrupt handler.
void remove_held_temporaries();

// "el sistema no admite la escritura (código N)": a failure without a reason of its own.
std::string unknown_failure(long code);

// ---- child_process.cpp asks of the system file ----

// Starts `program` (an existing file) without arguments on this console and
// waits for it to end.
ChildOutcome start_and_wait(const std::filesystem::path& program);

// The folder of this process's executable as the system tells it; empty when
// it does not.
std::filesystem::path folder_of_own_executable();

}  // namespace herd::platform::parts
