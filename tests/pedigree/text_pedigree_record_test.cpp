/*
 * Checks how lines of genea.txt become records and how records become lines again. Reading tests
 * write a file in a scratch folder and collect its records through read_all, while the writer is
 * compared character by character. The last test turns birth dates into day numbers with a console
 * fed from strings.
 */
#include "pedigree/text_pedigree_record.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/fatal_error.h"
#include "common/input_file.h"
#include "tests/support/scratch_folder.h"

namespace pedigree {
namespace {

using herd::testing::ScratchFolder;

// A line with the given columns 46-55 (date) and the rest filled in.
std::string line_with_date(const std::string& date) {
  // The date must be exactly ten characters: 45 come before it, and a shorter or longer one would
  // move the status from column 58 and the sex from column 69.
  return "ES123456789    PADRE000001    MADRE000002    " + date + "  1          M";
}

std::vector<TextPedigreeRecord> read_all(const std::string& contents) {
  ScratchFolder folder;
  ScratchFolder::write("genea.txt", contents);
  herd::InputFile file("genea.txt");
  std::vector<TextPedigreeRecord> records;
  while (auto record = read_text_pedigree_record(file)) records.push_back(*record);
  return records;
}

TEST(TextPedigreeRecord, ReadsEveryFieldFromItsColumns) {
  auto records = read_all(line_with_date("05/03/1998") + "\r\n");
  ASSERT_EQ(records.size(), 1u);
  const TextPedigreeRecord& r = records[0];
  EXPECT_EQ(r.tattoo, "ES123456789");
  EXPECT_EQ(r.sire, "PADRE000001");
  EXPECT_EQ(r.dam, "MADRE000002");
  EXPECT_EQ(r.birth_day, 5);
  EXPECT_EQ(r.birth_month, 3);
  EXPECT_EQ(r.birth_year, 1998);
  EXPECT_EQ(r.status, '1');
  EXPECT_EQ(r.sex, 'M');
}

TEST(TextPedigreeRecord, DateFieldsReadAsTheirNumbers) {
  struct Case {
    std::string date;
    std::int64_t day, month, year;
  };
  // The separators at the third and sixth places are skipped, whatever they hold. Blanks inside a
  // number are dropped, not read as zeros: "2 0 " gives 20 and "-  5" gives -5. No range is
  // checked here, so day 45 and month 14 pass.
  const std::vector<Case> cases = {
      {"05/03/1998", 5, 3, 1998}, {" 5  3 1998", 5, 3, 1998}, {"45-14-  98", 45, 14, 98},
      {"          ", 0, 0, 0},    {" 1  1 -  5", 1, 1, -5},   {"1 /0 /2 0 ", 1, 0, 20},
  };
  for (const Case& c : cases) {
    auto records = read_all(line_with_date(c.date) + "\n");
    ASSERT_EQ(records.size(), 1u) << c.date;
    EXPECT_EQ(records[0].birth_day, c.day) << c.date;
    EXPECT_EQ(records[0].birth_month, c.month) << c.date;
    EXPECT_EQ(records[0].birth_year, c.year) << c.date;
  }
}

TEST(TextPedigreeRecord, ShortAndEmptyLinesReadBlanksAndZeros) {
  // Cutting at 60 characters keeps the status in column 58 and loses the sex in column 69. The
  // second line end makes an empty line, which still counts as a record.
  auto records = read_all(line_with_date("05/03/1998").substr(0, 60) + "\n\n");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].status, '1');
  EXPECT_EQ(records[0].sex, ' ');
  const TextPedigreeRecord& empty = records[1];
  EXPECT_EQ(empty.tattoo, std::string(11, ' '));
  EXPECT_EQ(empty.sire, std::string(11, ' '));
  EXPECT_EQ(empty.birth_year, 0);
  EXPECT_EQ(empty.status, ' ');
}

TEST(TextPedigreeRecord, ALetterInADateFieldIsAFieldError) {
  EXPECT_THROW(read_all(line_with_date("1a/03/1998") + "\n"), herd::FatalError);
}

// The mark is compared as a whole padded field, so a field of blanks or a shifted zero counts as a
// tattoo, not as an unknown parent.
TEST(TextPedigreeRecord, OnlyTheExactMarkIsAnUnknownParent) {
  EXPECT_TRUE(is_unknown_parent("0          "));
  EXPECT_FALSE(is_unknown_parent("           "));
  EXPECT_FALSE(is_unknown_parent("00         "));
  EXPECT_FALSE(is_unknown_parent(" 0         "));
}

TEST(TextPedigreeRecord, WritesNumbersRightAlignedAndSkippedColumnsBlank) {
  // The x's fill the columns between fields, and the text after the sex lies beyond the last one.
  // None of it may come back when the record is written.
  auto records = read_all("ES123456789xxxxPADRE000001xxxxMADRE000002xxxx05/03/1998xx1xxxxxxxxxxM extra\n");
  ASSERT_EQ(records.size(), 1u);
  // The date is written without slashes and with blanks for leading zeros, so 05/03/1998 comes
  // back as " 5  3 1998".
  EXPECT_EQ(text_pedigree_line(records[0]), "ES123456789    PADRE000001    MADRE000002     5  3 1998  1          M");
}

TEST(TextPedigreeRecord, AnEmptyRecordIsWrittenWithBlankTextsAndZeros) {
  TextPedigreeRecord empty{std::string(11, ' '), std::string(11, ' '), std::string(11, ' '), 0, 0, 0, ' ', ' '};
  // The 14 closing blanks are two skipped columns, the status, ten skipped columns and the sex.
  EXPECT_EQ(text_pedigree_line(empty), std::string(45, ' ') + " 0  0    0" + std::string(14, ' '));
}

// The day number itself is pure; the pause for year 0 is the chain's.
TEST(TextPedigreeRecord, BirthDayNumberPausesForYearZeroOnly) {
  struct Case {
    std::int64_t day, month, year;
    std::int32_t expected;
    const char* screen;
  } cases[] = {
      {0, 0, 0, 1721027, "julday: there is no year zero\nPress Enter to Continue.\n"},
      {1, 1, 2000, 2451545, ""},
      {31, 12, -1, 1721423, ""},
  };
  for (const Case& c : cases) {
    // One line end answers the single pause. Each case has its own console, so the screen text can
    // be compared whole.
    std::istringstream keyboard("\n");
    std::ostringstream screen, errors;
    herd::Console console(keyboard, screen, errors);
    TextPedigreeRecord record{"ES000000001", "0          ", "0          ", c.day, c.month, c.year, '1', 'M'};
    EXPECT_EQ(birth_day_number(record, console), c.expected) << c.year;
    EXPECT_EQ(screen.str(), c.screen) << c.year;
  }
}

}  // namespace
}  // namespace pedigree
