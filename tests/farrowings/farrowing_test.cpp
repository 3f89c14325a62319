/*
 * Covers the fixed-column farrowing record at two levels. Single lines go through the decoder to
 * pin column positions, implied decimals, short lines and the unknown-sire rule. Whole files are
 * then written to a scratch folder and read through the console-aware reader, which checks the
 * record count, the notices and what a field error says. The file tests rely on partos.txt being
 * found by its relative name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "farrowings/farrowing_record.h"
#include "tests/support/farrowing_fixture.h"
#include "common/console.h"
#include "common/fatal_error.h"
#include "common/input_file.h"
#include "common/record_reader.h"
#include "tests/support/scratch_folder.h"

namespace farrowings {
namespace {

FarrowingRecord decode(const std::string& line) {
  herd::RecordReader in(kFarrowingLayout, line, "partos.txt", 1);
  return decode_farrowing(in);
}

// `weaned` must be exactly five characters, otherwise the state no longer falls on column 83.
std::string line_with_weaned(std::string_view weaned, std::string_view estado = "1") {
  return field15("C1") + field15("T1") + field15("M1") + field15("R1") + std::string(weaned) + std::string(17, ' ') +
         std::string(estado);
}

TEST(FarrowingRecordTest, ReadsTheSixFieldsByColumn) {
  // Blanks on either side of a name must survive, and the x's between the weaned and the state,
  // like the text after column 83, must not reach any field checked here.
  std::string line = field15(" c1") + field15("t1 ") + field15("00") + field15("res") + "  950" + std::string(17, 'x') +
                     "2" + "beyond";
  FarrowingRecord record = decode(line);
  EXPECT_EQ(record.crotal, field15(" c1"));
  EXPECT_EQ(record.tatuaje, field15("t1 "));
  EXPECT_EQ(record.macho, field15("00"));
  EXPECT_FLOAT_EQ(record.destetados, 9.5f);
  EXPECT_EQ(record.estado, '2');
}

TEST(FarrowingRecordTest, WeanedHasTwoImpliedDecimals) {
  // A field without a point is in hundredths: 950 gives 9.5 and a lone 9 gives 0.09. A written
  // point overrides that, so 9.5 stays 9.5, and a blank field is zero.
  struct Case {
    const char* field;
    float value;
  } cases[] = {{"  950", 9.5f},  {"10.00", 10.0f}, {"  9.5", 9.5f},  {"   8.", 8.0f},
               {"    9", 0.09f}, {"     ", 0.0f},  {"-2.25", -2.25f}};
  for (const Case& c : cases) {
    EXPECT_EQ(decode(line_with_weaned(c.field)).destetados, c.value) << c.field;
  }
}

TEST(FarrowingRecordTest, ShortLineReadsAsPaddedWithBlanks) {
  // Fields past the end of the line take the value of blanks: the weaned become 0 and the state a
  // space.
  FarrowingRecord record = decode("C1");
  EXPECT_EQ(record.crotal, field15("C1"));
  EXPECT_EQ(record.macho, field15(""));
  EXPECT_EQ(record.destetados, 0.0f);
  EXPECT_EQ(record.estado, ' ');
}

TEST(FarrowingRecordTest, WeanedThatIsNotANumberIsFatal) {
  EXPECT_THROW(decode(line_with_weaned(" 9a5 ")), herd::FatalError);
}

TEST(FarrowingRecordTest, OnlyBlankAndZeroAreUnknownSires) {
  // The whole field is compared, not its number: a zero in the second column, a double zero and
  // the letter O each name a sire.
  EXPECT_TRUE(is_unknown_sire(field15("")));
  EXPECT_TRUE(is_unknown_sire(field15("0")));
  EXPECT_FALSE(is_unknown_sire(field15(" 0")));
  EXPECT_FALSE(is_unknown_sire(field15("00")));
  EXPECT_FALSE(is_unknown_sire(field15("O")));
}

// partos.txt of `lines` lines in a fresh working folder of its own.
class FarrowingFileTest : public ::testing::Test {
 protected:
  // Writes `lines` − 1 good lines and then `last` as given, so the caller decides how the file
  // ends. Binary mode keeps the carriage returns and line feeds as written on every platform.
  static void write_partos(int lines, const std::string& last) {
    std::ofstream out("partos.txt", std::ios::binary);
    for (int i = 1; i < lines; ++i) out << line_with_weaned(" 9.00") << "\r\n";
    out << last;
  }
  herd::testing::ScratchFolder folder_;

  // Hands back what went to the error stream and requires the screen to stay empty. When reading
  // throws, `notices` keeps its earlier value.
  std::vector<FarrowingRecord> read(std::string& notices) {
    std::istringstream keyboard;
    std::ostringstream screen, errors;
    herd::Console console(keyboard, screen, errors);
    herd::InputFile file("partos.txt");
    std::vector<FarrowingRecord> records = read_farrowings(file, console, "prolificidad");
    EXPECT_EQ(screen.str(), "");
    notices = errors.str();
    return records;
  }
};

TEST_F(FarrowingFileTest, PastTheLimitEveryLineIsReadAndAFieldErrorThereIsNamed) {
  // `last` holds two lines here, so the file has 4999 + 2 = 5001, one past the five thousand.
  write_partos(5000, line_with_weaned(" 9.00") + "\n" + line_with_weaned("10.00") + "\n");
  std::string notices;
  std::vector<FarrowingRecord> records = read(notices);
  ASSERT_EQ(records.size(), 5001u);
  EXPECT_EQ(records.back().destetados, 10.0f);
  EXPECT_EQ(notices, "");

  write_partos(5000, line_with_weaned(" 9.00") + "\n" + line_with_weaned(" x   ") + "\n");
  try {
    read(notices);
    FAIL() << "no field error";
  } catch (const herd::FatalError& error) {
    EXPECT_NE(std::string(error.what()).find("5001"), std::string::npos) << error.what();
  }
}

TEST_F(FarrowingFileTest, LinesEndedByCarriageReturnAloneAreOneRecordWithANotice) {
  // With `lines` at 1 no ordinary line is written. The three joined records have no line feed, so
  // they count as a single line and the second and third are not returned.
  write_partos(1, line_with_weaned(" 9.00") + "\r" + line_with_weaned("10.00") + "\r" + line_with_weaned("11.00"));
  std::string notices;
  std::vector<FarrowingRecord> records = read(notices);
  EXPECT_EQ(records.size(), 1u);
  EXPECT_NE(notices.find("retorno de carro"), std::string::npos) << notices;
  // One line feed in the error stream means a single notice, not one for each carriage return.
  EXPECT_EQ(std::count(notices.begin(), notices.end(), '\n'), 1);
}

TEST_F(FarrowingFileTest, ExactlyFiveThousandLinesGiveNoNotice) {
  // The unterminated last line must count too: 4999 + 1 = 5000 records.
  write_partos(5000, line_with_weaned("10.00"));  // the last line without terminator
  std::string notices;
  std::vector<FarrowingRecord> records = read(notices);
  ASSERT_EQ(records.size(), 5000u);
  EXPECT_EQ(records.back().destetados, 10.0f);
  EXPECT_EQ(notices, "");
}

TEST_F(FarrowingFileTest, AFieldErrorNamesTheFile) {
  // A decimal comma is not accepted as a number, so the third line must raise the error.
  write_partos(3, line_with_weaned(" 9,5 "));
  std::string notices;
  try {
    read(notices);
    FAIL() << "no field error";
  } catch (const herd::FatalError& error) {
    EXPECT_NE(std::string(error.what()).find("partos.txt"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace farrowings
