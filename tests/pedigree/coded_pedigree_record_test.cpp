/*
 * Checks the fixed-column lines of genea.dat in both directions: the exact text
 * coded_pedigree_line writes, and the fields read_coded_pedigree_record gets back from a real
 * file. Reading goes through read_all, which collects records until the reader returns none.
 */
#include "pedigree/coded_pedigree_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/fatal_error.h"
#include "common/input_file.h"
#include "tests/support/scratch_folder.h"

namespace pedigree {
namespace {

// Reads genea.dat holding `contents` from a fresh working folder.
std::vector<CodedPedigreeRecord> read_all(const std::string& contents) {
  // The folder must exist before the write, because the file is named without a path. It is opened
  // below in capitals although written in small letters, so opening must not depend on case.
  herd::testing::ScratchFolder folder;
  herd::testing::ScratchFolder::write("genea.dat", contents);
  herd::InputFile file("GENEA.DAT");
  std::vector<CodedPedigreeRecord> records;
  while (auto record = read_coded_pedigree_record(file)) records.push_back(*record);
  return records;
}

TEST(CodedPedigreeRecord, WritesTheColumnsOfGeneaDat) {
  EXPECT_EQ(
      coded_pedigree_line(
          {.code = 3, .sire = 2, .dam = 1, .birth_year = 2003, .status = '1', .sex = 'F', .tattoo = "T3         "}),
      "     3      2      1 2003 1 F T3         ");
  // The writer copies the status character as it is, even an X that the reader refuses. A blank
  // sex still takes its column, which leaves three blanks before the tattoo.
  EXPECT_EQ(
      coded_pedigree_line(
          {.code = 5000, .sire = 0, .dam = 0, .birth_year = 1998, .status = 'X', .sex = ' ', .tattoo = "ES123456789"}),
      "  5000      0      0 1998 X   ES123456789");
}

TEST(CodedPedigreeRecord, ReadsWhatTheWriterWrites) {
  std::string line = coded_pedigree_line(
      {.code = 12, .sire = 7, .dam = 0, .birth_year = 2001, .status = '1', .sex = 'm', .tattoo = " AB 12     "});
  auto records = read_all(line + "\r\n" + "     1      0      0 1999   F T1\n");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].code, 12);
  EXPECT_EQ(records[0].sire, 7);
  EXPECT_EQ(records[0].dam, 0);
  EXPECT_EQ(records[0].birth_year, 2001);
  // Written as the character '1' but read back as the number 1.
  EXPECT_EQ(records[0].status, 1);
  EXPECT_EQ(records[0].sex, 'm');
  // The leading blank is part of the tattoo and must survive the round trip.
  EXPECT_EQ(records[0].tattoo, " AB 12     ");
  // A blank status reads 0; a short line reads a blank-padded tattoo.
  EXPECT_EQ(records[1].status, 0);
  EXPECT_EQ(records[1].tattoo, "T1         ");
}

TEST(CodedPedigreeRecord, ALetterInTheStatusColumnIsAFieldError) {
  EXPECT_THROW(read_all("     1      0      0 1999 X F T1\n"), herd::FatalError);
}

}  // namespace
}  // namespace pedigree
