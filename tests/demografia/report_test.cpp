/*
 * Pins down the text report character by character. Each test starts from sample, a summary filled
 * in by hand, and compares the output of summary_lines or report_lines with literal lines, so no
 * pedigree is computed here. Expected texts are in the single-byte code page, which lets the size
 * of a string stand for its width in columns.
 */
#include "demografia/report.h"

#include <gtest/gtest.h>

#include "common/code_page_text.h"

namespace demografia {
namespace {

// The figures are picked for their printed form and need not agree with one another. Among them
// are undefined values, a zero, a rounding tie and ancestors without year or sex, so that each
// special case shows up in some line.
DemographicSummary sample() {
  DemographicSummary s;
  s.animals = 948;
  s.reference_animals = 217;
  s.maximum_generations = 2.5;
  s.complete_generations = 0.0;
  s.equivalent_generations = 1.875;
  s.mean_inbreeding = 0.125;
  s.mean_increase = 0.0625;
  s.effective_size = 8.0;
  s.mean_coancestry = 0.3125;
  s.founder_genome_equivalents = 1.6;
  s.founders = 4;
  s.effective_founders = std::nullopt;
  s.generation_interval = 2.125;  // an exact tie: rounded to the even digit
  s.effective_ancestors = 2.5;
  s.ancestors_chosen = 3;
  s.ancestors_explaining_half = std::nullopt;
  s.founders_to_ancestors = 1.25;
  s.mean_coancestry_increase = 0.0625;
  s.coancestry_effective_size = std::nullopt;
  // The sixth field is the running total of the fifth: 0.5, then 0.5 + 0.125 = 0.625, then 0.625 +
  // 0.375 = 1. The last two fields identify an unknown ancestor through its offspring and are
  // empty for a known one.
  s.ancestors = {{"ES000000007", 2016, 'M', 0.5, 0.5, 0.5, "", ""},
                 {"desconocido", 0, ' ', 0.25, 0.125, 0.625, "madre de", "ES000000012"},
                 {"desconocido", 0, ' ', 0.375, 0.375, 1.0, "padre de", "ES000000013"}};
  s.years = {{2015, 2, 0.0, 0.0, std::nullopt}, {2019, 3, 0.125, 1.875, 0.0625}};
  // Each pathway holds a label, the number of ages and their sum; the report prints the mean, so 2
  // ages with sum 5 come out as 2.50, and 0 ages as undefined.
  s.pathways = {
      {{"Padre-hijo", 2, 5}, {"Padre-hija", 0, 0}, {"Madre-hijo", 1, 1}, {"Madre-hija", 1, 3}, {"Total", 4, 9}}};
  return s;
}

TEST(Report, SummaryLinesPutTheLabelInColumns1To45AndTheValueIn46To57) {
  const std::vector<std::string> expected = {
      "Animales en la genealogía                             948"_cp,
      "Animales de la poblaci\xF3n de referencia                217",
      "Generaciones m\xE1ximas (media)                       2.5000",
      "Generaciones completas (media)                     0.0000",
      "Generaciones equivalentes (media)                  1.8750",
      "Consanguinidad media F                           0.125000",
      "Incremento individual de consanguinidad          0.062500",
      "Tama\xF1o efectivo realizado Ne                         8.00",
      "Coascendencia media                              0.312500",
      "Equivalentes gen\xF3micos de fundadores fg              1.60",
      "N\xFAmero de fundadores                                    4",
      "N\xFAmero efectivo de fundadores fe              no definido",
      "Intervalo generacional medio (a\xF1os)                  2.12",
      "N\xFAmero efectivo de antepasados fa                    2.50",
      "Antepasados elegidos                                    3",
      "Antepasados que explican la mitad             no definido",
      "Relaci\xF3n fe/fa                                       1.25",
      "Incremento individual de coascendencia           0.062500",
      "Tama\xF1o efectivo por coascendencia Nec         no definido",
  };
  std::vector<std::string> lines = summary_lines(sample());
  // Stops the test if the counts differ, since the loop below indexes both lists with the same i.
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i], expected[i]);
    EXPECT_EQ(lines[i].size(), 57u);
  }
}

TEST(Report, WholeFileInOrderWithUndefinedFieldsSpelledOut) {
  std::vector<std::string> lines = report_lines(sample());
  // In order: title, rule and blank line; 19 summary lines; then three tables, each with a blank
  // line and a heading before its rows, of which there are 2 years, 5 pathways and 3 ancestors.
  // That makes 38 lines.
  ASSERT_EQ(lines.size(), 3u + 19u + 2u + 2u + 2u + 5u + 2u + 3u);
  EXPECT_EQ(lines[0], " ANÁLISIS DEMOGRÁFICO DE LA POBLACIÓN"_cp);
  EXPECT_EQ(lines[1], " ------------------------------------");
  EXPECT_EQ(lines[2], "  ");
  const std::vector<std::string> tables = {
      "  ",
      " A\xF1o   Animales   F medio   Gen.equiv.      DeltaF",
      "   2015         2    0.0000      0.0000 no definido",
      "   2019         3    0.1250      1.8750    0.062500",
      "  ",
      " Vía               N   Intervalo"_cp,
      "Padre-hijo         2        2.50",
      "Padre-hija         0 no definido",
      "Madre-hijo         1        1.00",
      "Madre-hija         1        3.00",
      "Total              4        2.25",
      "  ",
      // Each heading ends where its field ends: Ord in 1-4, the tattoo from 7,
      // the year in 20-23, the sex in 26, q, p and the cumulated p in 27-62.
      " Ord  Tatuaje       A\xF1o  S           q           p   Acumulado",
      "   1  ES000000007  2016  M    0.500000    0.500000    0.500000",
      "   2  desconocido     0       0.250000    0.125000    0.625000  madre de ES000000012",
      "   3  desconocido     0       0.375000    0.375000    1.000000  padre de ES000000013",
  };
  // The tables start at index 22, after the 3 title lines and the 19 of the summary.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 22, lines.end()), tables);
  // The ancestor heading ends with the cumulated p in column 62; the note on an unknown ancestor
  // starts beyond it, in column 65, without a heading.
  EXPECT_EQ(lines[34].size(), 62u);
}

TEST(Report, AValueTooWideForItsFieldIsAsterisks) {
  DemographicSummary s = sample();
  // With two decimals this takes 16 characters, 4 more than the field has. The field is filled
  // with asterisks rather than widened, so the line keeps its 57 columns.
  s.effective_size = 1e12;
  EXPECT_EQ(summary_lines(s)[7], "Tama\xF1o efectivo realizado Ne                 ************");
}

}  // namespace
}  // namespace demografia
