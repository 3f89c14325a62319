/*
 * Runs the whole ordena program on a list of the greatest length it accepts and on one a line
 * longer. The files are written to a scratch folder, the program reads and writes them by name,
 * and the sorted list is read back. The second run must fail and leave the first run's output as
 * it was, so the order of the two runs matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>

#include "common/console.h"
#include "common/fatal_error.h"
#include "ordena/ordena.h"
#include "tests/support/scratch_folder.h"

namespace ordena {
namespace {

constexpr std::string_view kListed = "ES000000001    0              0               1/ 1/2000  0          M\r\n";
// The same animal as it is written out: the slashes of the date become blanks.
constexpr std::string_view kSorted = "ES000000001    0              0               1  1 2000  0          M\r\n";

std::string genea_of(long lines, std::string_view line = kListed) {
  std::string text;
  text.reserve(line.size() * static_cast<std::size_t>(lines));
  for (long i = 0; i < lines; ++i) text += line;
  return text;
}

// The error text goes out through the parameter because run may throw, and a return value would
// then be lost. It is filled on both paths before the exception goes on to the caller.
void run_ordena(std::string& errors_seen) {
  std::istringstream keyboard;
  std::ostringstream screen, errors;
  herd::Console console(keyboard, screen, errors);
  try {
    run(console);
  } catch (...) {
    errors_seen = errors.str();
    throw;
  }
  errors_seen = errors.str();
}

TEST(LongestListTest, EveryAnimalUpTo999999IsWrittenAndOneMoreIsRefusedWithoutTouchingTheOutputs) {
  herd::testing::ScratchFolder folder;
  std::string errors;
  folder.write("genea_no_incluidos.txt", "ES000000001    0              0               1/ 1/2000  0          M\r\n");
  folder.write("genea.txt", genea_of(999'999));
  run_ordena(errors);
  EXPECT_EQ(errors, "");
  const std::string sorted = folder.read("geneaord.txt");
  // All the lines are alike, so the expected output is one line repeated, however ties are
  // ordered.
  EXPECT_TRUE(sorted == genea_of(999'999, kSorted));  // not EXPECT_EQ: no diff of 70 MB
  EXPECT_FALSE(std::filesystem::exists("genea_no_incluidos.txt"));  // an earlier one is removed

  folder.write("genea.txt", genea_of(1'000'000));
  try {
    run_ordena(errors);
    FAIL() << "a list of 1,000,000 lines was read";
  } catch (const herd::FatalError& error) {
    EXPECT_NE(std::string(error.what()).find("999.999"), std::string::npos) << error.what();
  }
  EXPECT_EQ(folder.read("geneaord.txt"), sorted);
}

}  // namespace
}  // namespace ordena
