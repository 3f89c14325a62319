// The fields of the suite's CSV files: quoted where a spreadsheet would split
// them, and texts that a spreadsheet would turn into numbers, dates or
// formulas written after a tab, so that they stay text. (tests/cubriciones/csv_in_spreadsheet.py
// opens such a file in LibreOffice Calc and reads the cells back.)
#include "common/csv_line.h"

#include <gtest/gtest.h>

namespace herd {
namespace {

TEST(CsvLine, FieldsWithASeparatorAQuoteOrALineEndAreQuoted) {
  struct Case {
    const char* text;
    const char* field;
  };
  const Case cases[] = {
      {"ES000000001", "ES000000001"},   {"ES;0001", "\"ES;0001\""},
      {"ES\"0001", "\"ES\"\"0001\""},   {"ES\"\"01", "\"ES\"\"\"\"01\""},
      {"ES\r\n01", "\"ES\r\n01\""},     {"ES\n01", "\"ES\n01\""},
      {"Crotal cerda", "Crotal cerda"}, {"", ""},
      {"Madre, abuela", "\"Madre, abuela\""}, {"ES\tAB", "\"ES\tAB\""},  // Calc also splits at "," and a tab
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CsvLine().text(c.text).str(), c.field);
  }
}

TEST(CsvLine, TextsThatASpreadsheetWouldChangeStayText) {
  struct Case {
    const char* text;
    const char* field;
  };
  const Case cases[] = {
      {"012345", "\"\t012345\""},            // a crotal: the zero stays
      {"12345678901", "\"\t12345678901\""},  // a number
      {"1E5", "\"\t1E5\""},
      {"ene-21", "\"\tene-21\""},  // a date
      {"AB 12", "\"\tAB 12\""},
      {"-ES1", "\"\t-ES1\""},  // a formula
      {"=1+1", "\"\t=1+1\""},
      {"@SUMA", "\"\t@SUMA\""},
      {"falso", "\"\tfalso\""},  // a truth value
      {" ES1", "\"\t ES1\""},    // blanks at either end
      {"ES1 ", "\"\tES1 \""},
      {"1;\"2", "\"\t1;\"\"2\""},  // the quote doubled once, in the field
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_FALSE(reads_as_text(c.text));
    EXPECT_EQ(CsvLine().text(c.text).str(), c.field);
  }
  for (const char* plain : {"ES000000001", "BA102218649", "Cerda", "Consanguinidad camada", "VERRACO"}) {
    EXPECT_TRUE(reads_as_text(plain)) << plain;
  }
}

TEST(CsvLine, NumbersHaveADecimalCommaAndFieldsASemicolon) {
  // The decimal comma is quoted: Calc as installed also splits at ",".
  EXPECT_EQ(CsvLine().text("ES000000001").text("012345").real(0.013191f, 6).str(),
            "ES000000001;\"\t012345\";\"0,013191\"");
  EXPECT_EQ(CsvLine().real(0.0f, 6).real(0.25f, 6).real(1.0f, 2).str(), "\"0,000000\";\"0,250000\";\"1,00\"");
  EXPECT_EQ(CsvLine().value("08/10/2022").value("12").value("0,5").str(), "08/10/2022;12;\"0,5\"");
}

}  // namespace
}  // namespace herd
