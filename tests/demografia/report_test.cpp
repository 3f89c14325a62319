#include "report.h"

#include <gtest/gtest.h>

namespace demografia {
namespace {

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
  s.years = {{2015, 2, 0.0, 0.0, std::nullopt}, {2019, 3, 0.125, 1.875, 0.0625}};
  s.pathways = {{{"Padre-hijo", 2, 5}, {"Padre-hija", 0, 0}, {"Madre-hijo", 1, 1},
                 {"Madre-hija", 1, 3}, {"Total", 4, 9}}};
  return s;
}

TEST(Report, SummaryLinesPutTheLabelInColumns1To45AndTheValueIn46To57) {
  const std::vector<std::string> expected = {
      "Animales en la genealogia                             948",
      "Animales de la poblacion de referencia                217",
      "Generaciones maximas (media)                       2.5000",
      "Generaciones completas (media)                     0.0000",
      "Generaciones equivalentes (media)                  1.8750",
      "Consanguinidad media F                           0.125000",
      "Incremento individual de consanguinidad          0.062500",
      "Tamano efectivo realizado Ne                         8.00",
      "Coascendencia media                              0.312500",
      "Equivalentes genomicos de fundadores fg              1.60",
      "Numero de fundadores                                    4",
      "Numero efectivo de fundadores fe              no definido",
      "Intervalo generacional medio (anos)                  2.12",
  };
  std::vector<std::string> lines = summary_lines(sample());
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i], expected[i]);
    EXPECT_EQ(lines[i].size(), 57u);
  }
}

TEST(Report, WholeFileInOrderWithUndefinedFieldsSpelledOut) {
  std::vector<std::string> lines = report_lines(sample());
  ASSERT_EQ(lines.size(), 3u + 13u + 2u + 2u + 2u + 5u);
  EXPECT_EQ(lines[0], " ANALISIS DEMOGRAFICO DE LA POBLACION");
  EXPECT_EQ(lines[1], " ------------------------------------");
  EXPECT_EQ(lines[2], "  ");
  EXPECT_EQ(lines[16], "  ");
  EXPECT_EQ(lines[17], " Ano   Animales   F medio   Gen.equiv.      DeltaF");
  EXPECT_EQ(lines[18], "   2015         2    0.0000      0.0000 no definido");
  EXPECT_EQ(lines[19], "   2019         3    0.1250      1.8750    0.062500");
  EXPECT_EQ(lines[20], "  ");
  EXPECT_EQ(lines[21], " Via               N   Intervalo");
  EXPECT_EQ(lines[22], "Padre-hijo         2        2.50");
  EXPECT_EQ(lines[23], "Padre-hija         0 no definido");
  EXPECT_EQ(lines[24], "Madre-hijo         1        1.00");
  EXPECT_EQ(lines[25], "Madre-hija         1        3.00");
  EXPECT_EQ(lines[26], "Total              4        2.25");
}

TEST(Report, AValueTooWideForItsFieldIsAsterisks) {
  DemographicSummary s = sample();
  s.effective_size = 1e12;
  EXPECT_EQ(summary_lines(s)[7], "Tamano efectivo realizado Ne                 ************");
}

}  // namespace
}  // namespace demografia
