/*
 * Checks the evaluation of boars through their daughters on short lists of hand-made farrowing
 * records. Most tests follow the same path: collect_sires makes the list of boars from the
 * records, evaluate_daughters reads those records again to fill in the boars' daughters,
 * farrowings, sum and mean and returns the population's totals, and compute_boar_indexes then
 * turns the means into indexes and precisions. The steps depend on that order, since each works on
 * the same vector of boars that the one before has filled. The regression and the truncation to
 * whole numbers are also checked on their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "prolificidad/boar_index.h"
#include "tests/support/farrowing_fixture.h"

namespace prolificidad {
namespace {

using farrowings::farrowing;
using farrowings::field15;

// The rows fit b = 0.025n / (1 + 0.025(n - 1)) for n daughters: two give 0.05 / 1.025 = 0.048780,
// and the precision is its square root, 0.220863. The tolerance is half a unit of the sixth
// decimal, the last one written in the table.
TEST(BoarIndexTest, RegressionAndPrecisionFollowTheWorkedTable) {
  struct Row {
    int hijas;
    double b;
    double prec;
  } rows[] = {{1, 0.025000, 0.158114},
              {2, 0.048780, 0.220863},
              {5, 0.113636, 0.337100},
              {10, 0.204082, 0.451754},
              {20, 0.338983, 0.582223}};
  for (const Row& row : rows) {
    EXPECT_NEAR(boar_regression(row.hijas), row.b, 5e-7) << row.hijas;
    EXPECT_NEAR(std::sqrt(boar_regression(row.hijas)), row.prec, 5e-7) << row.hijas;
  }
  // Exact on purpose: the constant is 0.1 in single precision widened to double, and a double 0.1
  // would give a slightly different quotient.
  EXPECT_EQ(boar_regression(1), static_cast<double>(0.1f) / 4.0);
}

TEST(BoarIndexTest, WorkedBoarExample) {
  // Two daughters, three farrowings weaning 9, 10 and 11; MB = 9.
  std::vector<farrowings::FarrowingRecord> records = {farrowing("S1", "A", "M", 9), farrowing("S2", "B", "M", 10),
                                                      farrowing("S1", "A", "M", 11)};
  std::vector<Boar> boars = collect_sires(records);
  evaluate_daughters(boars, records);
  compute_boar_indexes(boars, 9.0);
  ASSERT_EQ(boars.size(), 1u);
  EXPECT_EQ(boars[0].suma, 30);
  EXPECT_EQ(boars[0].partos, 3);
  EXPECT_EQ(boars[0].hijas, 2);
  EXPECT_EQ(boars[0].media, 10.0f);
  // Twice the regression times the deviation from the mean: 2 x 0.048780 x (10 - 9) = 0.097561.
  // The regression is the one for two daughters, not for three farrowings.
  EXPECT_NEAR(boars[0].indice, 0.097561, 1e-6);
  EXPECT_NEAR(boars[0].prec, 0.220863, 1e-6);
}

// Only "0" in the first column and a blank field mean an unknown sire. " 0" and "00" are names
// like any other, and "m" and "M" are two boars, so seven records give four boars, the first of
// them with the farrowings of S3 and S5.
TEST(BoarIndexTest, SiresInOrderOfFirstAppearanceWithoutUnknownOnes) {
  std::vector<farrowings::FarrowingRecord> records = {
      farrowing("S1", "T", "0", 9),  farrowing("S2", "T", "", 9),   farrowing("S3", "T", " 0", 9),
      farrowing("S4", "T", "00", 9), farrowing("S5", "T", " 0", 9), farrowing("S6", "T", "m", 9),
      farrowing("S7", "T", "M", 9),
  };
  std::vector<Boar> boars = collect_sires(records);
  ASSERT_EQ(boars.size(), 4u);
  EXPECT_EQ(boars[0].macho, field15(" 0"));
  EXPECT_EQ(boars[1].macho, field15("00"));
  EXPECT_EQ(boars[2].macho, field15("m"));
  EXPECT_EQ(boars[3].macho, field15("M"));
  BoarPopulation population = evaluate_daughters(boars, records);
  EXPECT_EQ(population.partos, 5.0);  // the records of unknown sire count nowhere
  EXPECT_EQ(boars[0].partos, 2);
}

TEST(BoarIndexTest, DaughtersAreDistinctTattoos) {
  // Her records interleaved with a half-sister's: A, A, B, A is two daughters.
  std::vector<farrowings::FarrowingRecord> records = {farrowing("S1", "A", "M", 9), farrowing("S1", "A", "M", 9),
                                                      farrowing("S2", "B", "M", 9), farrowing("S1", "A", "M", 9)};
  std::vector<Boar> boars = collect_sires(records);
  evaluate_daughters(boars, records);
  // Counting changes of tattoo from one record to the next would give three here, because A comes
  // back after B.
  EXPECT_EQ(boars[0].hijas, 2);
  EXPECT_EQ(boars[0].partos, 4);
}

TEST(BoarIndexTest, EverySireCountsHisOwnDaughters) {
  // The same tattoo under two sires, and blank tattoos throughout: one
  // daughter for each sire, not none for the later ones.
  std::vector<farrowings::FarrowingRecord> records = {farrowing("S1", "", "M1", 9), farrowing("S2", "", "M2", 9),
                                                      farrowing("S3", "", "M2", 9), farrowing("S4", "", "M3", 9)};
  std::vector<Boar> boars = collect_sires(records);
  evaluate_daughters(boars, records);
  ASSERT_EQ(boars.size(), 3u);
  // M2 has records under two ear tags but one blank tattoo, so the tattoo alone tells daughters
  // apart.
  for (const Boar& boar : boars) EXPECT_EQ(boar.hijas, 1) << boar.macho;
  // The mean of 8 lies below every boar's 9, so one daughter gives 2 x 0.025 x 1 = 0.05. A boar
  // left with no daughters would have a regression of zero and fail the check below.
  compute_boar_indexes(boars, 8.0);
  for (const Boar& boar : boars) EXPECT_GT(boar.indice, 0.0f) << boar.macho;
}

// For M the total goes 9, then 9 + 9.99 = 18.99 cut to 18; adding first and cutting once would
// give 19. The 0.5 of N adds nothing, yet its farrowing still counts, so the population mean is 18
// / 3 = 6.
TEST(BoarIndexTest, EachRecordAddsTheWholePartOfItsWeaned) {
  std::vector<farrowings::FarrowingRecord> records = {farrowing("S1", "A", "M", 9.5f), farrowing("S2", "B", "M", 9.99f),
                                                      farrowing("S3", "C", "N", 0.5f)};
  std::vector<Boar> boars = collect_sires(records);
  BoarPopulation population = evaluate_daughters(boars, records);
  EXPECT_EQ(boars[0].suma, 18);
  EXPECT_EQ(boars[0].media, 9.0f);
  EXPECT_EQ(boars[1].suma, 0);
  EXPECT_EQ(population.suma, 18.0);
  EXPECT_EQ(population.partos, 3.0);
  EXPECT_DOUBLE_EQ(population.media, 6.0);
}

// Cutting each record by itself would give -2 + 0 = -2. The two ways differ only when the total
// and the new number have opposite signs.
TEST(BoarIndexTest, TheRunningTotalIsTruncatedTowardZero) {
  // -2.5 gives -2, then -2 + 0.75 = -1.25 gives -1.
  std::vector<farrowings::FarrowingRecord> records = {farrowing("S1", "A", "M", -2.5f),
                                                      farrowing("S1", "A", "M", 0.75f)};
  std::vector<Boar> boars = collect_sires(records);
  evaluate_daughters(boars, records);
  EXPECT_EQ(boars[0].suma, -1);
}

// Truncation goes toward zero, so -9.99 gives -9 and not -10. Values beyond the range stop at its
// limits, because converting such a double straight to an integer is undefined in C++.
TEST(BoarIndexTest, WholePartStaysInsideTheIntegerRange) {
  EXPECT_EQ(whole_part(9.99), 9);
  EXPECT_EQ(whole_part(-9.99), -9);
  EXPECT_EQ(whole_part(1e12), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(whole_part(-std::numeric_limits<double>::infinity()), std::numeric_limits<std::int32_t>::min());
}

std::string numbered(char prefix, int number) {
  std::string text(1, prefix);
  text += std::to_string(number);
  return text;
}

// Each record brings a new sow, tattoo and boar, so the list grows to 5000. Looking at the last
// boar shows both that the order of appearance held and that the evaluation reached the end.
TEST(BoarIndexTest, EverySireIsEvaluatedWhateverTheirNumber) {
  std::vector<farrowings::FarrowingRecord> records;
  for (int k = 0; k < 5000; ++k) {
    records.push_back(farrowing(numbered('S', k), numbered('T', k), numbered('M', k), 9));
  }
  std::vector<Boar> boars = collect_sires(records);
  evaluate_daughters(boars, records);
  ASSERT_EQ(boars.size(), 5000u);
  EXPECT_EQ(boars[4999].macho, field15("M4999"));
  EXPECT_EQ(boars[4999].hijas, 1);
  EXPECT_EQ(boars[4999].partos, 1);
}

// With no known sire there are no farrowings to divide by, so callers ask has_sires() and the
// shown mean is a plain 0.
TEST(BoarIndexTest, NoSireShowsAMeanOfZero) {
  std::vector<farrowings::FarrowingRecord> records = {farrowing("S1", "A", "0", 9)};
  std::vector<Boar> boars = collect_sires(records);
  BoarPopulation population = evaluate_daughters(boars, records);
  EXPECT_TRUE(boars.empty());
  EXPECT_FALSE(population.has_sires());
  EXPECT_EQ(population.shown_mean(), 0.0f);
}

}  // namespace
}  // namespace prolificidad
