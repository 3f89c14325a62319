// Starting another program of the suite: what is the same on every system.
// How a program is started and waited for is in child_process_posix.cpp and
// child_process_windows.cpp.
#include "common/child_process.h"

#include <cstdio>
#include <iostream>
#include <system_error>

#include "common/platform_parts.h"

namespace herd {
namespace fs = std::filesystem;

namespace {

// What this program wrote comes before what the child writes on the same screen.
void flush_own_screen() {
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
}

bool is_program_file(const fs::path& program) {
  std::error_code ignored;
  return fs::is_regular_file(program, ignored);
}

}  // namespace

fs::path own_program_folder() {
  fs::path folder = platform::parts::folder_of_own_executable();
  if (!folder.empty()) return folder;
  std::error_code ignored;
  return fs::current_path(ignored);
}

ChildOutcome run_child_program(const fs::path& program) {
  if (!is_program_file(program)) return {ChildOutcome::Kind::missing, 0, {}};
  flush_own_screen();
  return platform::parts::start_and_wait(program);
}

}  // namespace herd
