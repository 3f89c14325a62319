// The set of outputs a killed run left half replaced, completed by the next
// run; the journal a live run is writing left alone.
#include "common/output_set.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "common/code_page_text.h"
#include "tests/support/scratch_folder.h"

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>

namespace herd {
namespace {

using testing::ScratchFolder;

std::string ended_process() {
  pid_t ended = fork();
  if (ended == 0) _exit(0);
  waitpid(ended, nullptr, 0);
  return std::to_string(ended);
}

// A run killed after it moved the first of three outputs into place.
TEST(OutputSet, AKilledRunsSetIsCompletedAndSaid) {
  ScratchFolder folder;
  const std::string dead = ended_process();
  ScratchFolder::write("a.res", "new a\r\n");  // moved before the kill
  ScratchFolder::write("b.csv", "earlier b\r\n");
  ScratchFolder::write("c.txt", "earlier c\r\n");
  ScratchFolder::write(".b.csv." + dead + ".1.tmp", "new b\r\n");
  ScratchFolder::write(".c.txt." + dead + ".2.tmp", "new c\r\n");
  ScratchFolder::write(".salidas." + dead + ".diario", ".a.res." + dead + ".0.tmp\ta.res\r\n.b.csv." + dead +
                                                           ".1.tmp\tb.csv\r\n.c.txt." + dead +
                                                           ".2.tmp\tc.txt\r\nfin\r\n");
  const std::vector<std::string> said = complete_interrupted_output_sets();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0],
            "Aviso: una ejecución anterior se cortó mientras sustituía sus ficheros de salida; se ha completado la "
            "sustitución (b.csv y c.txt), y a.res, b.csv y c.txt son ya todos de esa ejecución."_cp);
  EXPECT_EQ(folder.files(), (std::map<std::string, std::string>{
                                {"a.res", "new a\r\n"}, {"b.csv", "new b\r\n"}, {"c.txt", "new c\r\n"}}));
  EXPECT_TRUE(complete_interrupted_output_sets().empty());
}

// Cut while it was written: no move had been made, the earlier set stands.
// Killed after the last move: nothing to say. A live run's journal stays.
TEST(OutputSet, ATornJournalOrAFinishedSetIsRemovedInSilence) {
  ScratchFolder folder;
  const std::string dead = ended_process();
  const std::string other_dead = ended_process();
  const std::string alive = std::to_string(getppid());
  ScratchFolder::write("a.res", "earlier a\r\n");
  ScratchFolder::write(".a.res." + dead + ".0.tmp", "new a\r\n");
  ScratchFolder::write(".salidas." + dead + ".diario", ".a.res." + dead + ".0.tmp\ta.res\r\n.b.csv");
  ScratchFolder::write(".salidas." + other_dead + ".diario", ".x." + other_dead + ".0.tmp\tx\r\nfin\r\n");
  ScratchFolder::write(".salidas." + alive + ".diario", ".a.res." + alive + ".0.tmp\ta.res\r\nfin\r\n");
  EXPECT_TRUE(complete_interrupted_output_sets().empty());
  EXPECT_EQ(folder.files(), (std::map<std::string, std::string>{
                                {"a.res", "earlier a\r\n"},
                                {".a.res." + dead + ".0.tmp", "new a\r\n"},  // the next writer of a.res removes it
                                {".salidas." + alive + ".diario", ".a.res." + alive + ".0.tmp\ta.res\r\nfin\r\n"}}));
}

}  // namespace
}  // namespace herd
#endif
