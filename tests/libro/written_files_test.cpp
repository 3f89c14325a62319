/*
 * Checks how a program's outputs are told apart from files that were already there, and how they
 * are listed with their line counts. OutputsBefore must be built before the program writes, since
 * written_since() compares the disk with what it noted then.
 */
#include "libro/written_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "tests/support/scratch_folder.h"

namespace libro {
namespace {

namespace fs = std::filesystem;
using herd::testing::ScratchFolder;

constexpr std::string_view kOutputs[] = {"genea.dat", "infogen.res", "geneaord.txt"};

TEST(WrittenFiles, NewAndChangedOutputsOnlyUnderTheirNamesOnDisk) {
  ScratchFolder folder;
  ScratchFolder::write("genea.dat", "old\r\n");
  ScratchFolder::write("infogen.res", "kept\r\n");
  OutputsBefore before(kOutputs);
  EXPECT_TRUE(before.written_since().empty());

  ScratchFolder::write("genea.dat", "new, longer\r\n");
  ScratchFolder::write("GENEAORD.TXT", "made\r\n");
  // The result follows the order of kOutputs and leaves out infogen.res, which was not touched.
  EXPECT_EQ(before.written_since(), (std::vector<std::string>{"genea.dat", "GENEAORD.TXT"}));
}

TEST(WrittenFiles, SameSizeRewrittenCounts) {
  ScratchFolder folder;
  ScratchFolder::write("infogen.res", "aaaa\r\n");
  // Both contents are 6 bytes long, so the time alone shows the rewrite. Moving it back an hour
  // keeps the test from depending on the clock resolution of the file system.
  fs::last_write_time("infogen.res", fs::last_write_time("infogen.res") - std::chrono::hours(1));
  OutputsBefore before(kOutputs);
  ScratchFolder::write("infogen.res", "bbbb\r\n");
  EXPECT_EQ(before.written_since(), (std::vector<std::string>{"infogen.res"}));
}

TEST(WrittenFiles, LineCounts) {
  ScratchFolder folder;
  ScratchFolder::write("a.res", "");
  ScratchFolder::write("b.res", "one\r\n");
  ScratchFolder::write("c.res", "one\r\ntwo\r\nthree");  // a last line without its line feed
  // \xED is the single byte for í in the Windows code page. One line takes the singular, none the
  // plural.
  EXPECT_EQ(files_with_line_counts({"a.res", "b.res", "c.res"}),
            "a.res (0 l\xEDneas), b.res (1 l\xEDnea), c.res (3 l\xEDneas)");
}

}  // namespace
}  // namespace libro
