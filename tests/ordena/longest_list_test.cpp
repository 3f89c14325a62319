/*
 * Runs ordena from reading genea.txt to writing its outputs, at the largest list it accepts and at
 * one line more. Both runs share one scratch folder, so the outputs of the first are there to show
 * that the refused run left them alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "common/console.h"
#include "common/fatal_error.h"
#include "ordena/ordena.h"
#include "tests/support/scratch_folder.h"

namespace ordena {
namespace {

// Reserves the full size first, because a million lines of 71 bytes make about 71 MB and growing
// the string would copy it repeatedly.
std::string genea_of(long lines) {
  const std::string line = "ES000000001    0              0               1/ 1/2000  0          M\r\n";
  std::string text;
  text.reserve(line.size() * static_cast<std::size_t>(lines));
  for (long i = 0; i < lines; ++i) text += line;
  return text;
}

void run_ordena(std::string& errors_seen) {
  std::istringstream keyboard;
  std::ostringstream screen, errors;
  herd::Console console(keyboard, screen, errors);
  try {
    run(console);
  } catch (...) {
    // The messages are copied out on this path too, since the local stream is lost once the
    // exception leaves.
    errors_seen = errors.str();
    throw;
  }
  errors_seen = errors.str();
}

TEST(LongestListTest, AMillionLinesAreReadAndOneMoreIsRefusedWithoutTouchingTheOutputs) {
  herd::testing::ScratchFolder folder;
  std::string errors;
  folder.write("genea.txt", genea_of(1'000'000));
  run_ordena(errors);
  EXPECT_NE(errors.find("genea.txt tiene 1000000 animales"), std::string::npos) << errors;
  const std::string sorted = folder.read("geneaord.txt");

  folder.write("genea.txt", genea_of(1'000'001));
  try {
    run_ordena(errors);
    // FAIL returns from the test at once, so the comparisons below run only after a refusal.
    FAIL() << "a list of 1,000,001 lines was read";
  } catch (const herd::FatalError& error) {
    EXPECT_NE(std::string(error.what()).find("1.000.000"), std::string::npos) << error.what();
  }
  EXPECT_EQ(folder.read("geneaord.txt"), sorted);
  EXPECT_TRUE(std::filesystem::exists("genea_no_incluidos.txt"));
}

}  // namespace
}  // namespace ordena
