#include "libro/historico.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "tests/support/scratch_folder.h"

namespace libro {
namespace {

namespace fs = std::filesystem;
using herd::testing::ScratchFolder;

constexpr std::string_view kPedigreeOutputs[] = {"geneaord.txt", "genea.dat", "infogen.res"};

std::vector<std::string> folders_in_historico() {
  std::vector<std::string> names;
  if (!fs::exists("historico")) return names;
  for (const auto& entry : fs::directory_iterator("historico")) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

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

TEST(Historico, CopiesTheOutputsThereAreUnderTheirOwnNames) {
  ScratchFolder folder;
  ScratchFolder::write("GENEAORD.TXT", "sorted\r\n");
  ScratchFolder::write("infogen.res", "report\r\n");
  ScratchFolder::write("genea.dat", "");  // an empty file holds no report
  ScratchFolder::write("genea.txt", "input\r\n");

  KeptCopies kept = keep_copies(kPedigreeOutputs, "2026-01-05_070309");
  EXPECT_EQ(kept.failure, "");
  EXPECT_EQ(kept.folder, fs::path("historico") / "2026-01-05_070309");
  EXPECT_EQ(kept.files, (std::vector<std::string>{"GENEAORD.TXT", "infogen.res"}));
  EXPECT_EQ(ScratchFolder::read("historico/2026-01-05_070309/GENEAORD.TXT"), "sorted\r\n");
  EXPECT_EQ(ScratchFolder::read("historico/2026-01-05_070309/infogen.res"), "report\r\n");
  EXPECT_FALSE(fs::exists("historico/2026-01-05_070309/genea.dat"));
  EXPECT_FALSE(fs::exists("historico/2026-01-05_070309/genea.txt"));
  EXPECT_EQ(ScratchFolder::read("GENEAORD.TXT"), "sorted\r\n");  // the originals stay
}

TEST(Historico, NothingToKeepMakesNoFolder) {
  ScratchFolder folder;
  ScratchFolder::write("genea.txt", "input\r\n");
  KeptCopies kept = keep_copies(kPedigreeOutputs, "2026-01-05_070309");
  EXPECT_EQ(kept.failure, "");
  EXPECT_TRUE(kept.files.empty());
  EXPECT_FALSE(fs::exists("historico"));
}

TEST(Historico, RunsInTheSameSecondGetFoldersOfTheirOwn) {
  ScratchFolder folder;
  for (const char* contents : {"first\r\n", "second\r\n", "third\r\n"}) {
    ScratchFolder::write("genea.res", contents);
    constexpr std::string_view kMatingOutputs[] = {"genea.res"};
    EXPECT_EQ(keep_copies(kMatingOutputs, "2026-01-05_070309").failure, "");
  }
  EXPECT_EQ(folders_in_historico(),
            (std::vector<std::string>{"2026-01-05_070309", "2026-01-05_070309_2", "2026-01-05_070309_3"}));
  EXPECT_EQ(ScratchFolder::read("historico/2026-01-05_070309/genea.res"), "first\r\n");
  EXPECT_EQ(ScratchFolder::read("historico/2026-01-05_070309_2/genea.res"), "second\r\n");
  EXPECT_EQ(ScratchFolder::read("historico/2026-01-05_070309_3/genea.res"), "third\r\n");
}

TEST(Historico, ACopyThatCannotBeMadeIsTold) {
  ScratchFolder folder;
  ScratchFolder::write("genea.res", "report\r\n");
  ScratchFolder::write("historico", "a file where the folder should be");
  constexpr std::string_view kMatingOutputs[] = {"genea.res"};
  KeptCopies kept = keep_copies(kMatingOutputs, "2026-01-05_070309");
  EXPECT_NE(kept.failure.find("no se puede crear la carpeta"), std::string::npos) << kept.failure;
  EXPECT_TRUE(kept.files.empty());
}

}  // namespace
}  // namespace libro
