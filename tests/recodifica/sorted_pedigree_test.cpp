/*
 * Checks the reading of the sorted pedigree, which must not go back from one birth year to an
 * earlier one. The tests build file contents from record lines that differ only in the date, and
 * read() puts them in a scratch folder and runs the reader on them with string streams as its
 * console.
 */
#include "recodifica/sorted_pedigree.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/support/scratch_folder.h"
#include "common/input_file.h"

namespace recodifica {
namespace {

std::string line(const std::string& date) {
  return "A              0              0              " + date + "  1          M\r\n";
}

struct Read {
  SortedPedigree pedigree;
  std::string errors;
};

Read read(const std::string& contents) {
  herd::testing::ScratchFolder folder;
  herd::testing::ScratchFolder::write("geneaord.txt", contents);
  std::istringstream keyboard;
  std::ostringstream screen, errors;
  herd::Console console(keyboard, screen, errors);
  herd::InputFile file("geneaord.txt");
  // Braced initializers are evaluated from left to right, so the error text is taken after the
  // reading has finished.
  return {read_sorted_pedigree(file, console), errors.str()};
}

// Reading stops at the first record that goes back, and that record is not kept: 2001, 2000, 2002
// leaves one animal. A first record of 1899 already fails, while 1900 is accepted.
TEST(SortedPedigree, BirthYearsMayNotGoBackwards) {
  struct Case {
    std::string contents;
    bool in_order;
    std::size_t animals;
  };
  const Case cases[] = {
      {"", true, 0},
      {line("01/01/1900") + line("31/12/1900"), true, 2},
      {line("31/12/1899") + line("01/01/1900"), false, 0},
      {line("01/01/2001") + line("31/12/2000") + line("01/01/2002"), false, 1},
      {line("31/12/2000") + line("01/01/2000") + line("01/01/2001"), true, 3},  // within a year: any order
  };
  for (const Case& c : cases) {
    Read result = read(c.contents);
    EXPECT_EQ(result.pedigree.in_birth_year_order, c.in_order) << c.contents;
    EXPECT_EQ(result.pedigree.animals.size(), c.animals) << c.contents;
  }
}

TEST(SortedPedigree, EveryRecordIsReadAndCheckedPast5000) {
  std::string contents;
  for (int i = 0; i < 6000; ++i) contents += line("01/01/2001");
  EXPECT_EQ(read(contents).pedigree.animals.size(), 6000u);
  contents += line("01/01/2000");
  Read result = read(contents);
  EXPECT_FALSE(result.pedigree.in_birth_year_order);
  EXPECT_EQ(result.pedigree.out_of_order.line, 6001);
}

}  // namespace
}  // namespace recodifica
