/*
 * Checks the text report of an evaluation: the variance lines, the ranking of active animals and
 * the classes of the spread chart. A fixture fills the herd book, the records and the result by
 * hand, without running the solver; summarize joins them into an Evaluation, from which the line
 * functions make the text. Tests search that text for fragments, so that they fix labels, widths
 * and decimals without fixing the whole report.
 */
#include <gtest/gtest.h>

#include <string>

#include "evaluacion/evaluation_summary.h"
#include "evaluacion/report.h"
#include "evaluacion/svg_charts.h"
#include "tests/evaluacion/tattoo_field.h"
#include "common/code_page_text.h"

namespace evaluacion {
namespace {

// Three animals: boar B (active), sow S (active, 2 records, daughter of B),
// old sow O (not active).
struct Fixture {
  // The members must agree with each other: breeding_value and accuracy are indexed by herd book
  // row, with an unused entry at 0, and permanent by position in records.sows. Adding or
  // reordering animals means changing those lists too.
  HerdBook book;
  EvaluationRecords records;
  EvaluationResult result;
  Fixture() {
    book.add_sow(tattoo("B"), '1');
    book.add_sow(tattoo("S"), '1');
    book.add_sow(tattoo("O"), '0');
    records.sows = {EvaluationSow{"C1             ", 2, 2}};
    records.records = {Record{2, 0, 0, 0, 9}, Record{2, 0, 0, 0, 11}};
    records.groups = {"sin fecha"};
    records.parity_classes = {"sin paridad"};
    // Additive, permanent and residual, 2 in total: heritability is 0.5 / 2 = 0.25 and
    // repeatability (0.5 + 0.25) / 2 = 0.375.
    result.variances = {0.5, 0.25, 1.25};
    result.estimated = true;
    result.converged = true;
    result.rounds = 7;
    result.log_likelihood = -12.3456789;
    result.largest_residual = 3.2e-13;
    result.breeding_value = {0, 0.2, 0.4, -0.1};
    result.accuracy = {0, 0.3, 0.5, 0.1};
    result.permanent = {0.05};
    result.standard_errors = Variances{0.1, 0.2, 0.3};
  }
};

std::string joined(const herd::Lines& lines) {
  std::string text;
  // The line end is kept so that a search can also fix where a line stops.
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(ReportTest, EachVarianceOnItsOwnLineWithItsLabelAndSixDecimals) {
  Fixture f;
  Evaluation evaluation = summarize(f.book, f.records, f.result, false);
  std::string text = joined(variance_lines(evaluation));
  EXPECT_NE(text.find(" Varianza genética aditiva                          0.500000   error típico 0.100000\n"_cp),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(" Varianza del ambiente permanente                   0.250000"), std::string::npos) << text;
  EXPECT_NE(text.find(" Varianza residual                                  1.250000"), std::string::npos) << text;
  EXPECT_NE(text.find(" Log-verosimilitud REML                             -12.3457"), std::string::npos) << text;
  EXPECT_NE(text.find(" Heredabilidad (h2)                                   0.2500"), std::string::npos) << text;
  EXPECT_NE(text.find(" Repetibilidad                                        0.3750"), std::string::npos) << text;
  EXPECT_NE(text.find("3.200E-13"), std::string::npos) << text;
}

TEST(ReportTest, ABoundaryEstimateIsNotCalledConverged) {
  Fixture f;
  // The flags follow the order of the variances, so the second is the permanent environment.
  f.result.at_boundary = {false, true, false};
  f.result.converged = false;
  std::string text = joined(variance_lines(summarize(f.book, f.records, f.result, true)));
  EXPECT_NE(text.find("En el límite: la varianza del ambiente permanente"_cp), std::string::npos) << text;
  EXPECT_EQ(text.find("Convergencia"), std::string::npos) << text;
}

// The residual variance cannot leave the model: at its floor it is said to
// stay there, not to be given as 0.
TEST(ReportTest, AResidualAtItsFloorIsNotSaidToBeZero) {
  Fixture f;
  f.result.at_boundary = {false, false, true};
  f.result.converged = false;
  std::string text = joined(variance_lines(summarize(f.book, f.records, f.result, true)));
  EXPECT_NE(text.find("En el límite: la varianza residual llega a su mínimo"_cp), std::string::npos) << text;
  EXPECT_EQ(text.find("se da como 0"), std::string::npos) << text;
}

TEST(ReportTest, OnlyActiveAnimalsAreRankedWithTheirRecordsAndDaughters) {
  Fixture f;
  // The rebuilt book must give S row 2 again, because the fixture's records and EBVs refer to her
  // by that row.
  f.book = HerdBook();
  f.book.add_sow(tattoo("B"), '1');
  f.book.add_sow(tattoo("S"), '1');
  f.book.add_sow(tattoo("O"), '0');
  Evaluation evaluation = summarize(f.book, f.records, f.result, true);
  std::string sows = joined(ranking_lines(evaluation, 'F'));
  // S comes first with 0.4 against B's 0.2.
  EXPECT_NE(sows.find("      1  S            C1                 0.4000     0.5000       2                 0"),
            std::string::npos)
      << sows;
  // O has a row and an EBV but is not active, so it must be missing.
  EXPECT_EQ(sows.find("  O  "), std::string::npos) << sows;
  // All of them entered through add_sow, so there is no male to rank.
  EXPECT_NE(joined(ranking_lines(evaluation, 'M')).find("Ningún verraco activo"_cp), std::string::npos);
}

// Full sibs without records have equal EBVs but for the solve's rounding:
// they keep the order of their rows whichever of them the rounding favours,
// and a difference the sheet shows still ranks.
TEST(ReportTest, EBVsEqualButForRoundingKeepTheOrderOfTheirRows) {
  struct Row {
    double first, second;
    std::int32_t expected_first;
  };
  // In the second and third cases the values rank as expected by different routes: 1e-12 is
  // ignored and row 1 wins by order, while 0.200002 differs at six decimals and puts row 2 first.
  // In the first and last a plain comparison would put row 2 first.
  const Row table[] = {{0.2, 0.2 + 1e-12, 1}, {0.2 + 1e-12, 0.2, 1}, {0.2, 0.200002, 2}, {-0.3 - 1e-12, -0.3, 1}};
  for (const Row& row : table) {
    Fixture f;
    f.book = HerdBook();
    f.book.add_sow(tattoo("P"), '1');
    f.book.add_sow(tattoo("Q"), '1');
    f.result.breeding_value = {0, row.first, row.second};
    f.result.accuracy = {0, 0, 0};
    // The fixture's records belong to its own animals, and P and Q must have none.
    f.records = EvaluationRecords();
    Evaluation evaluation = summarize(f.book, f.records, f.result, true);
    std::vector<std::int32_t> order = ranked(evaluation, 'F');
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], row.expected_first) << row.first << " " << row.second;
  }
}

TEST(SpreadTest, EveryValueFallsInOneClassTheHighestInTheLast) {
  // The range from -1 to 1 gives classes 0.5 wide. 0 opens the third and 0.5 the last; 1 would
  // fall in a fifth, so it is counted in the last. The second class stays empty.
  std::vector<SpreadClass> classes = spread_classes({-1.0, 0.0, 0.5, 1.0}, 4);
  ASSERT_EQ(classes.size(), 4u);
  EXPECT_EQ(classes[0].animals, 1);
  EXPECT_EQ(classes[2].animals, 1);
  EXPECT_EQ(classes[3].animals, 2);
  // Equal values leave no range to divide, so they share a single class.
  EXPECT_EQ(spread_classes({2.0, 2.0}, 4).size(), 1u);
  EXPECT_TRUE(spread_classes({}, 4).empty());
}

}  // namespace
}  // namespace evaluacion
