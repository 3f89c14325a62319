#include "common/record_limit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "common/code_page_text.h"
#include "common/fatal_error.h"
#include "tests/support/scratch_folder.h"

#ifndef _WIN32
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace herd {
namespace {

class RecordLimit : public ::testing::Test {
 protected:
  // Reads in.txt through the bounded reader, one record a line; stops at the
  // line "stop" without taking it.
  int read_lines(std::vector<std::string>& taken) {
    InputFile file("in.txt");
    return read_up_to_limit(file, console_, [&] {
      std::string_view line;
      if (!file.next_line(line) || line == "stop") return false;
      taken.emplace_back(line);
      return true;
    });
  }
  static std::string lines(int count, const std::string& last_terminator = "\n") {
    std::string text;
    for (int i = 1; i <= count; ++i) text += std::to_string(i) + (i == count ? last_terminator : "\n");
    return text;
  }

  testing::ScratchFolder folder_;
  std::istringstream keyboard_;
  std::ostringstream screen_, errors_;
  Console console_{keyboard_, screen_, errors_};
};

TEST_F(RecordLimit, TakesRecordsUpToTheLimitAndGivesOneNoticeForTheRest) {
  const struct {
    std::string contents;
    int taken;
    bool notice;
  } cases[] = {
      {"", 0, false},
      {lines(kMaxRecords), kMaxRecords, false},
      {lines(kMaxRecords, ""), kMaxRecords, false},
      {lines(kMaxRecords) + "\n", kMaxRecords, true},  // an empty line is a line
      {lines(kMaxRecords) + "x", kMaxRecords, true},   // so is one without terminator
      {lines(3 * kMaxRecords), kMaxRecords, true},
      {lines(10) + "stop\n" + lines(2 * kMaxRecords), 10, false},  // the caller stopped first
  };
  for (const auto& c : cases) {
    testing::ScratchFolder::write("in.txt", c.contents);
    errors_.str("");
    std::vector<std::string> taken;
    EXPECT_EQ(read_lines(taken), c.taken);
    ASSERT_EQ(static_cast<int>(taken.size()), c.taken);
    if (c.taken > 0) {
      EXPECT_EQ(taken.back(), std::to_string(c.taken));
    }
    if (c.notice) {
      EXPECT_EQ(errors_.str(),
                "Aviso: el fichero in.txt tiene más de 5000 registros; solo se leen los 5000 "_cp
                "primeros y el resto se ignora\n");
    } else {
      EXPECT_EQ(errors_.str(), "") << c.taken;
    }
  }
}

// A FIFO or a device named like an input is not read at all: it is refused
// at once, before any open could wait for a writer (FilesTest,
// AnInputThatIsNotAFileIsToldWhatItIs).

// Every banner announces the limit: "(Maximo 5.000 animales)" and the like on
// the screens the end-to-end cases expect, one such line in every program's;
// a program that reads its files whole ("reads_whole_file" in its
// program.json, like evaluacion) announces none.
TEST(RecordLimitBanner, EveryProgramAnnouncesTheLimit) {
  const std::string digits = std::to_string(kMaxRecords);
  std::string dotted;  // thousands marked with points: 5.000
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) dotted += '.';
    dotted += digits[i];
  }

  std::ifstream list(HERD_SOURCE_DIR "/programs.txt");
  std::string program;
  int programs = 0;
  while (std::getline(list, program)) {
    if (program.empty() || program[0] == '#') continue;
    ++programs;
    std::ifstream facts(HERD_SOURCE_DIR "/" + program + "/program.json");
    const std::string descriptor((std::istreambuf_iterator<char>(facts)), {});
    const bool whole = descriptor.find("\"reads_whole_file\": true") != std::string::npos;
    int screens = 0;
    for (const auto& entry : std::filesystem::directory_iterator(HERD_SOURCE_DIR "/tests/cases/" + program)) {
      std::ifstream screen(entry.path() / "expected" / "stdout.bin", std::ios::binary);
      std::string text((std::istreambuf_iterator<char>(screen)), {});
      // "(Maximo 5.000 animales)": the number between "(Maximo " and the next
      // blank; "(Máximo" in libro's own banner.
      std::string opening = "(Maximo ";
      std::size_t start = text.find(opening);
      if (start == std::string::npos) start = text.find(opening = "(Máximo "_cp);
      if (start == std::string::npos) continue;
      EXPECT_FALSE(whole) << entry.path() << ": the program reads its files whole";
      start += opening.size();
      ++screens;
      EXPECT_EQ(text.substr(start, text.find(' ', start) - start), dotted) << entry.path();
    }
    if (!whole) {
      EXPECT_GT(screens, 0) << program << ": no case shows the banner";
    }
  }
  EXPECT_GT(programs, 0);
}

}  // namespace
}  // namespace herd
