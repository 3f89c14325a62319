/*
 * Checks that a program called without arguments is left to run, and that any argument is answered
 * on the screen with the usage or, for --version alone, the version.
 */
#include "common/program_arguments.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/version.h"

namespace herd {
namespace {

struct Answer {
  bool answered;
  std::string screen;
};

// Runs answer_arguments on in-memory streams and also requires that nothing goes to the error
// stream.
Answer answer(std::vector<const char*> argv) {
  std::istringstream keyboard;
  std::ostringstream screen, errors;
  Console console(keyboard, screen, errors);
  bool answered = answer_arguments(static_cast<int>(argv.size()), argv.data(), console);
  EXPECT_EQ(errors.str(), "");
  return {answered, screen.str()};
}

TEST(ProgramArguments, NoArgumentsLetTheProgramRun) {
  Answer none = answer({"/opt/herdbook/bin/ordena"});
  EXPECT_FALSE(none.answered);
  EXPECT_EQ(none.screen, "");
  // An empty vector gives an argument count of 0, so not even the program's name may be read.
  EXPECT_FALSE(answer({}).answered);
}

TEST(ProgramArguments, AnyArgumentShowsTheUsageUnderTheProgramsOwnName) {
  const std::vector<const char*> command_lines[] = {
      {"ordena", "--help"},
      {"/opt/herdbook/bin/ordena", "-h"},
      {"C:\\herd\\ORDENA.EXE", "/?"},
      {"ordena", "genea.txt", "geneaord.txt"},
      {"ordena", ""},
      {"ordena", "--version=2"},
  };
  for (const auto& argv : command_lines) {
    Answer shown = answer(argv);
    EXPECT_TRUE(shown.answered) << argv[1];
    // The name shown has lost folder and extension and is in lower case: C:\herd\ORDENA.EXE
    // appears as ordena.
    EXPECT_EQ(shown.screen.rfind("ordena no lleva argumentos.\n", 0), 0u) << shown.screen;
    EXPECT_NE(shown.screen.find("ordena --version"), std::string::npos) << shown.screen;
  }
}

TEST(ProgramArguments, VersionIsTheSuitesVersion) {
  Answer shown = answer({"C:\\herd\\prolificidad.exe", "--version"});
  EXPECT_TRUE(shown.answered);
  EXPECT_EQ(shown.screen, std::string("prolificidad, versi\xF3n ") + kSuiteVersion + "\n");
}

}  // namespace
}  // namespace herd
