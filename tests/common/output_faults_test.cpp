// Output files under faults of the system: a write refused by a file-size
// limit, a second process that wants the same file, an interrupt while a
// temporary file is open, a closed standard stream.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "common/fatal_error.h"
#include "common/output_file.h"
#include "common/platform.h"
#include "tests/support/scratch_folder.h"

namespace herd {
namespace {

namespace fs = std::filesystem;

using testing::ScratchFolder;

// Counts files and folders alike in the current folder, so a temporary file left behind shows up
// as one entry too many.
std::size_t entries() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(".")) ++count;
  return count;
}

// While it lives, no file of this process may grow beyond `bytes`; a write
// beyond it fails (EFBIG) instead of killing the process.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // The default action of SIGXFSZ ends the process. The signal stays ignored after this object
    // is gone; the destructor puts back only the limit.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    // Only the soft limit changes. An unprivileged process cannot raise a lowered hard limit
    // again, so the destructor could not restore it.
    rlimit limit = previous_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &previous_); }

 private:
  rlimit previous_{};
};

// Returns the text of the FatalError that action throws, or "" if it ends normally, which makes
// the callers' searches in the message fail. Other exceptions pass through and fail the test. The
// action's locals are destroyed before the handler runs, so size limits are lifted and output
// files closed when the test looks at the folder.
std::string fatal_message(const std::function<void()>& action) {
  try {
    action();
  } catch (const FatalError& error) {
    return error.what();
  }
  return "";
}

class OutputFaultsTest : public ::testing::Test {
 protected:
  // No test names this member; it works through its construction and destruction. GoogleTest
  // builds a new fixture for each test, so the counts of entries do not depend on earlier tests.
  ScratchFolder folder_;
};

TEST_F(OutputFaultsTest, OutputsCommittedTogetherAreAllKeptWhenOneCannotBeWritten) {
  ScratchFolder::write("genea.dat", "earlier genea.dat\r\n");
  ScratchFolder::write("infogen.res", "earlier infogen.res\r\n");
  std::string message = fatal_message([] {
    // Declared before the output files and therefore destroyed after them: their destructors still
    // run under the limit.
    FileSizeLimit limit(100000);
    OutputFile coded("genea.dat", OutputFile::Mode::replace_at_end);
    OutputFile report("infogen.res", OutputFile::Mode::replace_at_end);
    for (int i = 0; i < 1000; ++i) coded.write_line("a short coded line");      // 20 KB: fits
    for (int i = 0; i < 10000; ++i) report.write_line("a line of the report");  // 220 KB: does not
    // The error may come from a write_line or from this call, since both are inside the action;
    // the checks below hold for either.
    commit_together({&coded, &report});
  });
  EXPECT_NE(message.find("infogen.res"), std::string::npos) << message;
  // The messages use one byte per letter: \xF1 is ñ and \xE1 is á. A hexadecimal escape runs on
  // over every hex digit that follows, so such a literal must be split if the next letter is one
  // of a to f.
  EXPECT_NE(message.find("tama\xF1o m\xE1ximo"), std::string::npos) << message;
  EXPECT_EQ(ScratchFolder::read("genea.dat"), "earlier genea.dat\r\n");
  EXPECT_EQ(ScratchFolder::read("infogen.res"), "earlier infogen.res\r\n");
  EXPECT_EQ(entries(), 2u);  // no temporary file left
}

TEST_F(OutputFaultsTest, OutputsCommittedTogetherAreAllKeptWhenALaterOneCannotReplaceItsName) {
  // While the run writes, the spreadsheet's name is taken by a folder: found
  // before the plan is moved into place, so the earlier plan stays too.
  ScratchFolder::write("cubriciones.res", "earlier plan\r\n");
  std::string message = fatal_message([] {
    OutputFile plan("cubriciones.res", OutputFile::Mode::replace_at_end);
    OutputFile spreadsheet("cubriciones.csv", OutputFile::Mode::replace_at_end);
    plan.write_line("new plan");
    spreadsheet.write_line("new spreadsheet");
    fs::create_directory("cubriciones.csv");
    // The plan comes first in the list, so replacing the files one by one, without looking at all
    // the names beforehand, would already have overwritten it when the spreadsheet fails.
    commit_together({&plan, &spreadsheet});
  });
  EXPECT_NE(message.find("No se puede sustituir el fichero de salida cubriciones.csv"), std::string::npos) << message;
  EXPECT_EQ(ScratchFolder::read("cubriciones.res"), "earlier plan\r\n");
  EXPECT_TRUE(fs::is_directory("cubriciones.csv"));
  EXPECT_EQ(entries(), 2u);  // no temporary file left
}

TEST_F(OutputFaultsTest, AnInPlaceFileIsCutBackToWholeLinesWhenAWriteIsRefused) {
  std::string message = fatal_message([] {
    FileSizeLimit limit(70000);
    OutputFile results("genea.res", OutputFile::Mode::in_place);
    results.write_line("first section");
    results.flush();
    // With its line end each row takes 25 bytes, so 5000 rows come to 125,000 bytes, well past the
    // limit of 70,000.
    for (int i = 0; i < 5000; ++i) results.write_line("a row of a long section");
    results.flush();
  });
  EXPECT_NE(message.find("genea.res"), std::string::npos) << message;
  std::string kept = ScratchFolder::read("genea.res");
  EXPECT_LE(kept.size(), 70000u);
  EXPECT_EQ(kept.rfind("first section\r\n", 0), 0u);
  // The first line takes 15 bytes and each row 25. The longest whole-line file under the limit is
  // 15 + 2799 * 25 = 69,990 bytes; a file cut at 70,000 would leave a remainder of 10.
  EXPECT_EQ((kept.size() - 15) % 25, 0u) << "a line cut in two";
}

TEST_F(OutputFaultsTest, ASecondWriterOfAnInPlaceFileIsRefusedAndLeavesItUntouched) {
  OutputFile first("genea.res", OutputFile::Mode::in_place);
  first.write_line("first session");
  first.flush();
  // Both writers live in the same process, so a lock that belongs to the process as a whole, such
  // as a classic fcntl record lock, would not refuse the second one.
  std::string message = fatal_message([] { OutputFile second("genea.res", OutputFile::Mode::in_place); });
  EXPECT_NE(message.find("genea.res est\xE1 en uso por otra sesi\xF3n"), std::string::npos) << message;
  EXPECT_EQ(ScratchFolder::read("genea.res"), "first session\r\n");
  // The commit must release the file by itself, because first stays in scope until the test ends;
  // otherwise the next constructor would throw.
  first.commit();
  OutputFile after_the_first("genea.res", OutputFile::Mode::in_place);  // free again
}

// A large earlier file is emptied in the background; the file is held from the
// moment it is opened all the same.
TEST_F(OutputFaultsTest, ASecondWriterIsRefusedWhileALargeEarlierFileIsEmptied) {
  // 8 << 20 is 8 MiB. None of these bytes may remain after the commit, as the last check compares
  // the whole contents.
  ScratchFolder::write("genea.res", std::string(std::size_t{8} << 20, 'x'));
  OutputFile first("genea.res", OutputFile::Mode::in_place);
  std::string message = fatal_message([] { OutputFile second("genea.res", OutputFile::Mode::in_place); });
  EXPECT_NE(message.find("genea.res est\xE1 en uso por otra sesi\xF3n"), std::string::npos) << message;
  first.write_line("first session");
  first.commit();
  EXPECT_EQ(ScratchFolder::read("genea.res"), "first session\r\n");
}

TEST_F(OutputFaultsTest, AnInterruptRemovesTheTemporaryFilesAndKeepsTheEarlierOutput) {
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    ScratchFolder::write("geneaord.txt", "earlier\r\n");
    // The block runs in a child process. KilledBySignal demands that the signal itself ends it, so
    // a handler that tidies up and then exits normally would not pass. The _Exit(0) is reached
    // only if the signal does not end the child.
    EXPECT_EXIT(
        {
          platform::prepare_process();
          OutputFile sorted("geneaord.txt", OutputFile::Mode::replace_at_end);
          OutputFile report("infopar.res", OutputFile::Mode::replace_at_end);
          sorted.write_line("half of the new list");
          sorted.flush();
          std::raise(signal_number);
          std::_Exit(0);
        },
        ::testing::KilledBySignal(signal_number), "")
        << "signal " << signal_number;
    EXPECT_EQ(ScratchFolder::read("geneaord.txt"), "earlier\r\n");
    EXPECT_EQ(entries(), 1u) << "signal " << signal_number;
  }
}

TEST_F(OutputFaultsTest, AClosedStandardStreamIsOpenedOnTheNullDevice) {
  for (int stream : {0, 1, 2}) {
    // POSIX gives a new file the lowest free descriptor. If the closed stream were left closed,
    // the output file could become descriptor 1 and the screen text would land in the list. Exit
    // code 3 marks a read that did not find the end, or a write that failed.
    EXPECT_EXIT(
        {
          close(stream);
          platform::prepare_process();
          OutputFile sorted("geneaord.txt", OutputFile::Mode::replace_at_end);
          char byte;
          if (stream == 0 && read(0, &byte, 1) != 0) std::_Exit(3);                    // the keyboard at its end
          if (stream != 0 && write(stream, "screen text\n", 12) != 12) std::_Exit(3);  // nobody sees it
          sorted.write_line("the list");
          sorted.commit();
          std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "")
        << "stream " << stream;
    EXPECT_EQ(ScratchFolder::read("geneaord.txt"), "the list\r\n") << "stream " << stream;
  }
}

TEST_F(OutputFaultsTest, AFileWrittenDurablyReplacesTheEarlierOneWhole) {
  fs::create_directory("historico");
  ScratchFolder::write("historico/infogen.res", "earlier");
  write_file_durably("historico/infogen.res", "new report\r\n");
  EXPECT_EQ(ScratchFolder::read("historico/infogen.res"), "new report\r\n");
  std::string message = fatal_message([] {
    // The limit of 10 bytes is below the 32 of the new text, so the write must fail and the report
    // written before must survive.
    FileSizeLimit limit(10);
    write_file_durably("historico/infogen.res", "a report longer than the limit\r\n");
  });
  EXPECT_NE(message.find("historico/infogen.res"), std::string::npos) << message;
  EXPECT_EQ(ScratchFolder::read("historico/infogen.res"), "new report\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator("historico"), fs::directory_iterator()), 1);

  // The length 7 is needed because the text starts with a zero byte: built from the literal alone,
  // the string would be empty. The copy has to keep that byte, the accented one and the line end
  // unchanged.
  ScratchFolder::write("genea.res", std::string("\0\xF1\r\nfin", 7));
  copy_file_durably("genea.res", "historico/genea.res");
  EXPECT_EQ(ScratchFolder::read("historico/genea.res"), std::string("\0\xF1\r\nfin", 7));
  EXPECT_THROW(copy_file_durably("no-such.res", "historico/no-such.res"), FatalError);
  // A source that cannot be read must not leave an empty file under the destination's name.
  EXPECT_FALSE(fs::exists("historico/no-such.res"));
}

}  // namespace
}  // namespace herd
