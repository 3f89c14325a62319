/*
 * Checks on disk how files about to be replaced are copied to historico/<session>/pasoNN_<name>.
 * The tests write small files by relative path, call keep with the names of a step's outputs, and
 * compare the folder, files and failure it returns with what the disk then holds. One Historico
 * object carries its folder and step number from one keep to the next, so a new object stands for
 * a new session. A ScratchFolder stands first in every test that touches the disk and must live to
 * its end. The tests of killed sessions and refused copies need fork, signals and resource limits,
 * so they are built only outside Windows.
 */
#include "libro/historico.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "common/code_page_text.h"
#include "tests/support/scratch_folder.h"

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace libro {
namespace {

namespace fs = std::filesystem;
using herd::testing::ScratchFolder;

// Asked for in lower case, while the copying test writes GENEAORD.TXT: the search must ignore
// case, and the copy takes the name found on the disk.
constexpr std::string_view kPedigreeOutputs[] = {"geneaord.txt", "genea.dat", "infogen.res"};

// The names are sorted because directory_iterator promises no order. With no historico folder the
// answer is an empty list, where the iterator would throw.
std::vector<std::string> folders_in_historico() {
  std::vector<std::string> names;
  if (!fs::exists("historico")) return names;
  for (const auto& entry : fs::directory_iterator("historico")) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// tm_year counts from 1900 and tm_mon from 0, so 126 and 0 mean January 2026. Each part is padded
// with zeros (7:03:09 gives 070309), which makes the order of the names the order in time.
TEST(Historico, FolderNamedAfterTheLocalTime) {
  std::tm time{};
  time.tm_year = 2026 - 1900;
  time.tm_mon = 0;
  time.tm_mday = 5;
  time.tm_hour = 7;
  time.tm_min = 3;
  time.tm_sec = 9;
  EXPECT_EQ(dated_folder_name(time), "2026-01-05_070309");
}

// genea.txt is there but not asked for, and genea.dat is asked for but empty, so neither is
// copied.
TEST(Historico, CopiesTheOutputsThereAreUnderTheStepAndTheirOwnNames) {
  ScratchFolder folder;
  ScratchFolder::write("GENEAORD.TXT", "sorted\r\n");
  ScratchFolder::write("infogen.res", "report\r\n");
  ScratchFolder::write("genea.dat", "");  // an empty file holds no report
  ScratchFolder::write("genea.txt", "input\r\n");

  KeptCopies kept = Historico("2026-01-05_070309").keep(kPedigreeOutputs);
  EXPECT_EQ(kept.failure, "");
  EXPECT_EQ(kept.folder, fs::path("historico") / "2026-01-05_070309");
  // Both copies bear paso01 because the number counts calls to keep, not files. The list follows
  // the order in which the outputs were asked for.
  EXPECT_EQ(kept.files, (std::vector<std::string>{"paso01_GENEAORD.TXT", "paso01_infogen.res"}));
  EXPECT_EQ(ScratchFolder::read("historico/2026-01-05_070309/paso01_GENEAORD.TXT"), "sorted\r\n");
  EXPECT_EQ(ScratchFolder::read("historico/2026-01-05_070309/paso01_infogen.res"), "report\r\n");
  EXPECT_FALSE(fs::exists("historico/2026-01-05_070309/paso01_genea.dat"));
  EXPECT_FALSE(fs::exists("historico/2026-01-05_070309/paso01_genea.txt"));
  EXPECT_EQ(ScratchFolder::read("GENEAORD.TXT"), "sorted\r\n");  // the originals stay
}

// The dated folder is made only once there is something to copy. Finding nothing is no failure, so
// the reason stays empty.
TEST(Historico, NothingToKeepMakesNoFolder) {
  ScratchFolder folder;
  ScratchFolder::write("genea.txt", "input\r\n");
  KeptCopies kept = Historico("2026-01-05_070309").keep(kPedigreeOutputs);
  EXPECT_EQ(kept.failure, "");
  EXPECT_TRUE(kept.files.empty());
  EXPECT_FALSE(fs::exists("historico"));
}

// One folder for a session; every step keeps what it replaces, also what an
// earlier step of the session wrote (a second mating session, a second sale's
// certificates), each copy under the step's order.
TEST(Historico, OneFolderPerSessionAndEveryStepKeepsWhatItReplaces) {
  ScratchFolder folder;
  constexpr std::string_view kMatingOutputs[] = {"genea.res"};
  constexpr std::string_view kPlanOutputs[] = {"cubriciones.res", "cubriciones.csv"};
  ScratchFolder::write("genea.res", "earlier\r\n");
  ScratchFolder::write("cubriciones.csv", "earlier plan\r\n");
  Historico session("2026-01-05_070309");
  EXPECT_EQ(session.keep(kMatingOutputs).files, (std::vector<std::string>{"paso01_genea.res"}));
  ScratchFolder::write("genea.res", "this session's\r\n");
  EXPECT_EQ(session.keep(kMatingOutputs).files, (std::vector<std::string>{"paso02_genea.res"}));
  KeptCopies plan = session.keep(kPlanOutputs);
  // cubriciones.res does not exist yet, so this step keeps the csv alone and still takes number 3.
  EXPECT_EQ(plan.files, (std::vector<std::string>{"paso03_cubriciones.csv"}));
  EXPECT_EQ(plan.folder, fs::path("historico") / "2026-01-05_070309");
  ScratchFolder::write("cubriciones.res", "this session's\r\n");
  // The csv has not changed since paso03 and is copied again all the same: a step keeps whatever
  // is there, without comparing it with earlier copies.
  EXPECT_EQ(session.keep(kPlanOutputs).files,
            (std::vector<std::string>{"paso04_cubriciones.res", "paso04_cubriciones.csv"}));
  EXPECT_EQ(folders_in_historico(), (std::vector<std::string>{"2026-01-05_070309"}));
  EXPECT_EQ(ScratchFolder::read("historico/2026-01-05_070309/paso01_genea.res"), "earlier\r\n");
  EXPECT_EQ(ScratchFolder::read("historico/2026-01-05_070309/paso02_genea.res"), "this session's\r\n");
  EXPECT_EQ(ScratchFolder::read("historico/2026-01-05_070309/paso04_cubriciones.res"), "this session's\r\n");
}

// Each turn of the loop is a new session with the same name. The second finds the folder taken and
// adds _2, the third _3; sharing one folder would make their copies collide, as each session
// starts again at paso01.
TEST(Historico, SessionsInTheSameSecondGetFoldersOfTheirOwn) {
  ScratchFolder folder;
  for (const char* contents : {"first\r\n", "second\r\n", "third\r\n"}) {
    ScratchFolder::write("genea.res", contents);
    constexpr std::string_view kMatingOutputs[] = {"genea.res"};
    EXPECT_EQ(Historico("2026-01-05_070309").keep(kMatingOutputs).failure, "");
  }
  EXPECT_EQ(folders_in_historico(),
            (std::vector<std::string>{"2026-01-05_070309", "2026-01-05_070309_2", "2026-01-05_070309_3"}));
  EXPECT_EQ(ScratchFolder::read("historico/2026-01-05_070309/paso01_genea.res"), "first\r\n");
  EXPECT_EQ(ScratchFolder::read("historico/2026-01-05_070309_2/paso01_genea.res"), "second\r\n");
  EXPECT_EQ(ScratchFolder::read("historico/2026-01-05_070309_3/paso01_genea.res"), "third\r\n");
}

// The reason is said in Spanish, and the outputs stay to be copied once the
// fault is mended.
TEST(Historico, AFolderThatCannotBeMadeIsToldWithItsReason) {
  ScratchFolder folder;
  ScratchFolder::write("genea.res", "report\r\n");
  // A plain file with the folder's name makes the creation fail on any system, whatever the user's
  // rights.
  ScratchFolder::write("historico", "a file where the folder should be");
  constexpr std::string_view kMatingOutputs[] = {"genea.res"};
  Historico session("2026-01-05_070309");
  KeptCopies kept = session.keep(kMatingOutputs);
  EXPECT_EQ(kept.failure,
            "no se puede crear la carpeta historico: hay un fichero llamado historico donde debe estar la carpeta");
  EXPECT_TRUE(kept.files.empty());
  fs::remove("historico");
  // The same session object works again after the failure, and the failed call used up no number:
  // the first copy is still paso01.
  EXPECT_EQ(session.keep(kMatingOutputs).files, (std::vector<std::string>{"paso01_genea.res"}));
}

#ifndef _WIN32
// A session killed in the middle of a copy left a temporary file, and maybe a
// dated folder with nothing else: the next session removes both. A folder
// with copies keeps them; a temporary of a session still running stays.
TEST(Historico, WhatAKilledSessionLeftIsRemoved) {
  ScratchFolder folder;
  // The child ends at once, by _exit so that it does not run the test program's exit handlers or
  // flush its buffers a second time. waitpid then reaps it, since an unreaped child would still
  // hold its process number.
  pid_t ended = fork();
  if (ended == 0) _exit(0);
  ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
  // The number inside a temporary's name tells whose it is: the reaped child's stands for a killed
  // session, this program's parent's for one still running.
  const std::string dead = std::to_string(ended), alive = std::to_string(getppid());
  const std::string lone = "historico/2026-01-05_070309/.genea.res." + dead + ".0.tmp";
  const std::string beside = "historico/2026-01-06_080000/.cubriciones.csv." + dead + ".1.tmp";
  const std::string running = "historico/2026-01-07_090000/.genea.res." + alive + ".0.tmp";
  for (const char* made :
       {"historico/2026-01-05_070309", "historico/2026-01-06_080000", "historico/2026-01-07_090000"}) {
    fs::create_directories(made);
  }
  for (const std::string& name : {lone, beside, running}) ScratchFolder::write(name, "half");
  ScratchFolder::write("historico/2026-01-06_080000/cubriciones.res", "kept\r\n");
  tidy_after_killed_sessions();
  // The first folder held only a dead session's temporary and goes with it. The second stays for
  // its copy, the third for the temporary of the living process.
  EXPECT_EQ(folders_in_historico(), (std::vector<std::string>{"2026-01-06_080000", "2026-01-07_090000"}));
  EXPECT_FALSE(fs::exists(beside));
  EXPECT_EQ(ScratchFolder::read("historico/2026-01-06_080000/cubriciones.res"), "kept\r\n");
  EXPECT_TRUE(fs::exists(running));
}

// A copy that the system refuses half-way (here a file-size limit; a full
// disk alike) leaves no copy, no temporary file and no dated folder.
TEST(Historico, AFailedCopyLeavesNothingBehind) {
  ScratchFolder folder;
  // With the limit of 1000 bytes set below, the first file (100 bytes) fits and the second (5000)
  // does not, so the failure comes when one copy is already made and has to be undone.
  ScratchFolder::write("cubriciones.res", std::string(100, 'r'));
  ScratchFolder::write("cubriciones.csv", std::string(5000, 'c'));
  constexpr std::string_view kPlanOutputs[] = {"cubriciones.res", "cubriciones.csv"};
  struct rlimit before {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
  // write fail with an error that keep can report.
  void (*earlier_handler)(int) = signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = before;
  // Only the soft limit is lowered. The hard one stays, so that the process may raise the soft
  // limit again without special rights.
  small.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  KeptCopies kept = Historico("2026-01-05_070309").keep(kPlanOutputs);
  // Put back before the checks, so that nothing the test program writes afterwards meets the
  // limit, and before the signal's handler, so that the default action never stands beside the low
  // limit.
  setrlimit(RLIMIT_FSIZE, &before);
  signal(SIGXFSZ, earlier_handler);
  EXPECT_EQ(kept.failure,
            "no se puede copiar cubriciones.csv en historico/2026-01-05_070309: el fichero supera el tamaño "
            "máximo que admite el sistema"_cp);
  EXPECT_TRUE(kept.files.empty());
  EXPECT_TRUE(folders_in_historico().empty());
}
#endif

}  // namespace
}  // namespace libro
