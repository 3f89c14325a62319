#include "common/last_resort.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <new>
#include <stdexcept>
#include <thread>

#include "common/output_file.h"
#include "tests/support/scratch_folder.h"

namespace herd {
namespace {

namespace fs = std::filesystem;

bool temporary_left() {
  for (const auto& entry : fs::directory_iterator(".")) {
    if (entry.path().extension() == ".tmp") return true;
  }
  return false;
}

// An allocation that fails where nothing catches it (here on a thread, as
// one of the relationship matrix's): the program's own message, exit 16, and
// the temporary file of an output being written removed.
TEST(LastResort, MemoryThatRunsOutWhereNothingCatchesItEndsTheProgramCleanly) {
  testing::ScratchFolder folder;
  EXPECT_EXIT(
      {
        OutputFile report("demografia.res", OutputFile::Mode::replace_at_end);
        report.write_line("half a report");
        std::thread([] { throw std::bad_alloc(); }).join();
      },
      ::testing::ExitedWithCode(16), "^Error: no hay memoria suficiente para continuar\n$");
  EXPECT_FALSE(temporary_left());
  EXPECT_FALSE(fs::exists("demografia.res"));
}

TEST(LastResort, AnyOtherExceptionIsAnInternalError) {
  EXPECT_EXIT(std::thread([] { throw std::logic_error("tabla sin filas"); }).join(), ::testing::ExitedWithCode(16),
              "^Error interno del programa: no puede continuar \\(tabla sin filas\\)\n$");
}

}  // namespace
}  // namespace herd
