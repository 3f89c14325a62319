#include "common/child_process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <signal.h>

#include "tests/support/scratch_folder.h"

namespace herd {
namespace {

namespace fs = std::filesystem;
using testing::ScratchFolder;

// A stand-in program: a script that leaves a file in its working folder and
// ends with `status`.
fs::path stand_in(const fs::path& folder, int status) {
  fs::create_directories(folder);
  fs::path program = folder / executable_name("ordena");
  std::ofstream(program) << "#!/bin/sh\necho ran > ran.txt\nexit " << status << "\n";
  fs::permissions(program, fs::perms::owner_all);
  return program;
}

TEST(ChildProcess, EndsWithTheProgramsStatusInTheCurrentFolder) {
  ScratchFolder folder;
  for (int status : {0, 16, 3}) {
    fs::remove("ran.txt");
    ChildOutcome outcome = run_child_program(stand_in(fs::absolute("bin"), status));
    EXPECT_EQ(outcome.kind, ChildOutcome::Kind::ended);
    EXPECT_EQ(outcome.status, status);
    EXPECT_TRUE(fs::exists("ran.txt"));
  }
}

TEST(ChildProcess, TheStatusIsKeptWhenStartedWithChildEndsIgnored) {
  // A program started with SIGCHLD ignored (by some launchers) would have its
  // children's ends discarded by the system, and their status lost.
  ScratchFolder folder;
  struct sigaction ignore {
  }, before{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGCHLD, &ignore, &before);
  ChildOutcome outcome = run_child_program(stand_in(fs::absolute("bin"), 16));
  struct sigaction after {};
  sigaction(SIGCHLD, &before, &after);
  EXPECT_EQ(outcome.kind, ChildOutcome::Kind::ended) << outcome.reason;
  EXPECT_EQ(outcome.status, 16);
  EXPECT_EQ(after.sa_handler, SIG_IGN);  // as it was before the run
}

TEST(ChildProcess, AMissingProgramIsToldApart) {
  ScratchFolder folder;
  EXPECT_EQ(run_child_program(fs::absolute("nowhere") / "ordena").kind, ChildOutcome::Kind::missing);
  fs::create_directories("bin/ordena");  // a folder of that name is no program either
  EXPECT_EQ(run_child_program(fs::absolute("bin/ordena")).kind, ChildOutcome::Kind::missing);
}

TEST(ChildProcess, AFileThatIsNoProgramIsNotStarted) {
  ScratchFolder folder;
  ScratchFolder::write("ordena", "not a program");
  fs::permissions("ordena", fs::perms::owner_read | fs::perms::owner_write);
  ChildOutcome outcome = run_child_program(fs::absolute("ordena"));
  EXPECT_EQ(outcome.kind, ChildOutcome::Kind::not_started);
  EXPECT_EQ(outcome.reason, "no hay permiso para ejecutarlo");
}

TEST(ChildProcess, NoShellReadsTheFolderName) {
  ScratchFolder folder;
  const fs::path odd = fs::absolute("a b; touch INJECTED $(touch INJECTED2) `touch INJECTED3` 'q\"");
  ChildOutcome outcome = run_child_program(stand_in(odd, 0));
  EXPECT_EQ(outcome.kind, ChildOutcome::Kind::ended);
  EXPECT_EQ(outcome.status, 0);
  EXPECT_TRUE(fs::exists("ran.txt"));
  for (const char* name : {"INJECTED", "INJECTED2", "INJECTED3"}) EXPECT_FALSE(fs::exists(name)) << name;
}

TEST(ChildProcess, OwnFolderHoldsThisTest) {
  fs::path folder = own_program_folder();
  EXPECT_TRUE(fs::exists(folder / "common_tests")) << folder;
}

}  // namespace
}  // namespace herd
