#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "fatal_error.h"
#include "input_file.h"
#include "output_file.h"
#include "scratch_folder.h"

namespace herd {
namespace {

namespace fs = std::filesystem;

// Each test works in a fresh folder of its own as the working directory.
class FilesTest : public ::testing::Test {
 protected:
  static void write(const std::string& name, const std::string& bytes) { testing::ScratchFolder::write(name, bytes); }
  static std::string read(const std::string& name) { return testing::ScratchFolder::read(name); }
  static std::size_t entries() {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator("."), fs::directory_iterator()));
  }
  testing::ScratchFolder folder_;
};

TEST_F(FilesTest, LinesEndAtLineFeedWithOrWithoutCarriageReturn) {
  write("in.txt", "one\r\ntwo\n\nthree");
  InputFile file("in.txt");
  std::string_view line;
  std::vector<std::string> lines;
  while (file.next_line(line)) lines.emplace_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "", "three"}));
  EXPECT_EQ(file.line_number(), 4);
}

TEST_F(FilesTest, OnlyACarriageReturnBeforeALineFeedIsDropped) {
  write("in.txt", "a\r\rb\r\nc\r");
  InputFile file("in.txt");
  std::string_view line;
  std::vector<std::string> lines;
  while (file.next_line(line)) lines.emplace_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"a\r\rb", "c\r"}));
}

TEST_F(FilesTest, MissingInputIsFatalAndNamesTheFile) {
  try {
    InputFile file("genea.txt");
    FAIL();
  } catch (const FatalError& error) {
    EXPECT_NE(std::string(error.what()).find("genea.txt"), std::string::npos);
  }
}

TEST_F(FilesTest, NamesMatchWithoutLetterCase) {
  write("genea.dat", "     1\n");
  InputFile file("GENEA.DAT");
  std::string_view line;
  ASSERT_TRUE(file.next_line(line));
  EXPECT_EQ(line, "     1");
  write("INFOGEN.RES", "old");
  OutputFile out("infogen.res", OutputFile::Mode::replace_at_end);
  out.write_line("new");
  out.commit();
  EXPECT_EQ(read("INFOGEN.RES"), "new\r\n");
  EXPECT_FALSE(fs::exists("infogen.res") && fs::equivalent("infogen.res", "INFOGEN.RES") == false);
}

TEST_F(FilesTest, ReplaceAtEndLeavesTheOldFileUntilCommit) {
  write("out.res", "old\r\n");
  {
    OutputFile out("out.res", OutputFile::Mode::replace_at_end);
    out.write_line("half");
    EXPECT_EQ(read("out.res"), "old\r\n");
  }  // abandoned: a fatal error
  EXPECT_EQ(read("out.res"), "old\r\n");
  EXPECT_EQ(entries(), 1u);
  OutputFile out("out.res", OutputFile::Mode::replace_at_end);
  for (int i = 0; i < 20000; ++i) out.write_line("line of the report");
  out.commit();
  EXPECT_EQ(read("out.res").size(), 20000u * 20u);
  EXPECT_EQ(entries(), 1u);
}

TEST_F(FilesTest, InPlaceKeepsWhatWasWrittenAfterAFatalError) {
  {
    OutputFile out("genea.res", OutputFile::Mode::in_place);
    out.write_line("section one");
    out.flush();
    EXPECT_EQ(read("genea.res"), "section one\r\n");
    out.write_line("section two");
  }
  EXPECT_EQ(read("genea.res"), "section one\r\nsection two\r\n");
}

TEST_F(FilesTest, AnOutputNameThatIsAFolderIsFatal) {
  fs::create_directory("geneaord.txt");
  EXPECT_THROW(OutputFile("geneaord.txt", OutputFile::Mode::replace_at_end), FatalError);
  EXPECT_THROW(OutputFile("geneaord.txt", OutputFile::Mode::in_place), FatalError);
  EXPECT_TRUE(fs::is_directory("geneaord.txt"));
  EXPECT_EQ(entries(), 1u);
  // A folder that takes the name while the file is written.
  OutputFile out("genea.dat", OutputFile::Mode::replace_at_end);
  out.write_line("x");
  fs::create_directory("genea.dat");
  EXPECT_THROW(out.commit(), FatalError);
  EXPECT_TRUE(fs::is_directory("genea.dat"));
  EXPECT_EQ(entries(), 2u);
}

TEST_F(FilesTest, AReadOnlyFolderIsFatal) {
  write("old.res", "old");
  fs::permissions(".", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  std::FILE* probe = std::fopen("probe", "wb");  // root may write anyway
  if (probe != nullptr) {
    std::fclose(probe);
    std::remove("probe");
    GTEST_SKIP() << "this user can write into read-only folders";
  }
  EXPECT_THROW(OutputFile("old.res", OutputFile::Mode::replace_at_end), FatalError);
  EXPECT_EQ(read("old.res"), "old");
}

}  // namespace
}  // namespace herd
