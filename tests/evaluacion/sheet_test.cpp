/*
 * Checks both directions of evaluacion.csv: how a row is written as text and how the file is read
 * back into rows keyed by tattoo. Writing and reading share the heading line, which the reader
 * requires. A malformed file is a fatal error, but a folder without the file is an ordinary case
 * that gives no value.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/fatal_error.h"
#include "common/input_file.h"
#include "evaluation_sheet/sheet_line.h"
#include "evaluation_sheet/sheet_reader.h"
#include "tests/support/scratch_folder.h"
#include "common/code_page_text.h"

namespace evaluation_sheet {
namespace {

TEST(SheetLineTest, TheColumnsAsASpanishSheetReadsThem) {
  EXPECT_EQ(heading_line(), "Animal;Crotal;Sexo;Nacimiento;Activo;Partos;VG;Precisión;EP"_cp);
  SheetRow row{"ES000000001", "012345         ", 'F', "03/02/2020", true, 4, -0.1234565, 0.5, 0.25};
  // The crotal's leading zeros kept (a tab before it), every decimal comma
  // quoted: Calc as installed also splits at a comma.
  EXPECT_EQ(sheet_line(row),
            "ES000000001;\"\t012345\";F;03/02/2020;Sí;4;\"-0,123456\";\"0,500000\";\"0,250000\""_cp);
  SheetRow bare{"A 1        ", "", 'M', "", false, 0, 0.0, 0.0, std::nullopt};
  // Trailing blanks are dropped from the tattoo but the inner one stays, and a missing standard
  // error leaves the last column empty.
  EXPECT_EQ(sheet_line(bare), "\"\tA 1\";;M;;No;0;\"0,000000\";\"0,000000\";");
  // The value rounds to zero, which must not keep its minus sign.
  EXPECT_EQ(six_decimals(-0.0000001), "0,000000");
}

TEST(SheetReaderTest, WrittenRowsReadBackByTattoo) {
  herd::testing::ScratchFolder folder;
  SheetRow a{"ES000000001", "", 'F', "", true, 2, 1.5, 0.75, 0.1};
  // This tattoo holds the separator and a quote, so it reads back only if both are escaped.
  SheetRow b{"A;\"B", "", 'M', "", true, 0, -2.25, 0.125, std::nullopt};
  folder.write("evaluacion.csv", heading_line() + "\r\n" + sheet_line(a) + "\r\n" + sheet_line(b) + "\r\n");
  herd::InputFile file("evaluacion.csv");
  auto rows = read_rows(file);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows.at("ES000000001").breeding_value, 1.5);
  // The key is the padded tattoo, 11 characters, although the row was written with 4.
  EXPECT_EQ(rows.at("A;\"B       ").accuracy, 0.125);
}

TEST(SheetReaderTest, AnotherFileIsFatalNamingTheLine) {
  // A wrong heading, a word where the breeding value belongs, and a row with 7 columns of 9.
  for (const std::string& text : {std::string("Animal;VG\r\n"), heading_line() + "\r\nA;;F;;No;0;x;0,5;\r\n",
                                  heading_line() + "\r\nA;;F;;No;0;1,5\r\n"}) {
    herd::testing::ScratchFolder folder;
    folder.write("evaluacion.csv", text);
    herd::InputFile file("evaluacion.csv");
    try {
      read_rows(file);
      ADD_FAILURE() << text;
    } catch (const herd::FatalError& error) {
      EXPECT_NE(std::string(error.what()).find("evaluacion.csv"), std::string::npos) << error.what();
    }
  }
}

TEST(SheetReaderTest, NoSheetInTheFolderIsNothing) {
  herd::testing::ScratchFolder folder;
  EXPECT_FALSE(read_evaluation_sheet().has_value());
}

}  // namespace
}  // namespace evaluation_sheet
