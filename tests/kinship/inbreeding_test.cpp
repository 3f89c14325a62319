#include "kinship/inbreeding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/kinship/closed_form_pedigrees.h"
#include "tests/kinship/table_builder.h"
#include "tests/support/dense_relationships.h"

namespace kinship {
namespace {

using herd::testing::dense_relationships;

// Rows 1, 2, ... with the parents given, row 0 unused.
std::vector<Parents> pedigree_of(const std::vector<Parents>& entries) {
  std::vector<Parents> rows(1);
  rows.insert(rows.end(), entries.begin(), entries.end());
  return rows;
}

int animal_count(const std::vector<Parents>& rows) { return static_cast<int>(rows.size()) - 1; }

// Mrode, Linear Models for the Prediction of Animal Breeding Values, Table 2.1.
std::vector<Parents> mrode_table_2_1() { return pedigree_of({{0, 0}, {0, 0}, {1, 2}, {1, 0}, {4, 3}, {5, 2}}); }

// Every test runs with each way of computing F: the program's choice and
// each of the two ways for every animal.
class EachWay : public ::testing::TestWithParam<InbreedingWay> {
 protected:
  Inbreeding compute(const std::vector<Parents>& p) const { return meuwissen_luo(p, GetParam()); }
};

TEST_P(EachWay, MrodeTable21) {
  Inbreeding result = compute(mrode_table_2_1());
  const double published[] = {0, 0, 0, 0, 0, 0.125, 0.125};
  for (int row = 1; row <= 6; ++row) EXPECT_EQ(result.coefficient[row], published[row]) << "animal " << row;
  // Mendelian variances: founders 1, one known parent 3/4, two non-inbred parents 1/2.
  EXPECT_EQ(result.mendelian[1], 1.0);
  EXPECT_EQ(result.mendelian[4], 0.75);
  EXPECT_EQ(result.mendelian[5], 0.5);
  EXPECT_EQ(result.mendelian[6], 0.5 - 0.25 * 0.125);
}

TEST_P(EachWay, FullSibMatingGivesAQuarter) {
  // Four founders, full sibs 5 and 6 of 1 x 2, 7 of 3 x 4, 8 of 5 x 6.
  Inbreeding result = compute(pedigree_of({{0, 0}, {0, 0}, {0, 0}, {0, 0}, {1, 2}, {1, 2}, {3, 4}, {5, 6}}));
  EXPECT_EQ(result.coefficient[8], 0.25);
  EXPECT_EQ(result.coefficient[7], 0.0);
}

TEST_P(EachWay, OneKnownParentIsNotInbredHoweverInbredTheParent) {
  // 5 is the full-sib offspring of 3 x 4 (F = 0.25); 6 has only 5 as sire.
  Inbreeding result = compute(pedigree_of({{0, 0}, {0, 0}, {1, 2}, {1, 2}, {3, 4}, {5, 0}}));
  EXPECT_EQ(result.coefficient[5], 0.25);
  EXPECT_EQ(result.coefficient[6], 0.0);
  EXPECT_EQ(result.mendelian[6], 0.75 - 0.25 * 0.25);
}

TEST_P(EachWay, FullSibsOfInbredParentsAndSelfingAgreeWithTheTabularMethod) {
  // 6 and 7 are full sibs of inbred parents; 8 is a selfing (the same row as
  // sire and dam), 9 mates an animal with its own grandparent.
  std::vector<Parents> p = pedigree_of({{0, 0}, {0, 0}, {1, 2}, {1, 2}, {3, 4}, {5, 3}, {5, 3}, {6, 6}, {8, 1}});
  Inbreeding result = compute(p);
  auto a = dense_relationships(p);
  for (int row = 1; row <= animal_count(p); ++row) {
    EXPECT_DOUBLE_EQ(result.coefficient[row], a[row][row] - 1.0) << "animal " << row;
  }
  EXPECT_EQ(result.coefficient[8], 0.5 + 0.5 * result.coefficient[6]);
}

TEST_P(EachWay, ABoarWithManyLittersAgreesWithTheTabularMethod) {
  // Boar 1 sires every litter: with his daughters (5, 6, 9), his
  // granddaughter 10 and unrelated sows 2, 3, 4; boar 7 once, with 6.
  std::vector<Parents> p = pedigree_of({{0, 0},
                            {0, 0},
                            {0, 0},
                            {0, 0},
                            {1, 2},
                            {1, 3},
                            {1, 4},
                            {1, 5},
                            {1, 6},
                            {7, 6},
                            {1, 9},
                            {1, 10},
                            {1, 2},
                            {1, 3},
                            {1, 8}});
  Inbreeding result = compute(p);
  auto a = dense_relationships(p);
  for (int row = 1; row <= animal_count(p); ++row) {
    EXPECT_DOUBLE_EQ(result.coefficient[row], a[row][row] - 1.0) << "animal " << row;
  }
  EXPECT_EQ(result.coefficient[8], 0.25);
  EXPECT_EQ(result.coefficient[11], 0.375);  // 1 x (1 x (1 x 3))
}

TEST_P(EachWay, ClosedFormsOfASelfingLineAndAFullSibChain) {
  Inbreeding selfing = compute(parents_of(testing::selfing_line(60)));
  // F(k) = 1 - 2^-(k-1): exact until a(k,k) = 1 + F(k), between 1 and 2,
  // holds it no longer (one step of 2^-52 there).
  for (int k = 1; k <= 60; ++k) {
    EXPECT_NEAR(selfing.coefficient[k], 1.0 - std::ldexp(1.0, 1 - k), std::ldexp(1.0, -52)) << "animal " << k;
  }
  const int generations = 25;
  Inbreeding chain = compute(parents_of(testing::full_sib_chain(generations)));
  const std::vector<double> f = testing::full_sib_inbreeding(generations);
  for (int g = 1; g <= generations; ++g) {
    EXPECT_DOUBLE_EQ(chain.coefficient[2 * g + 1], f[g]) << "generation " << g;
    EXPECT_DOUBLE_EQ(chain.coefficient[2 * g + 2], f[g]) << "generation " << g;
  }
}

TEST_P(EachWay, RealPedigreesAgreeWithTheTabularMethod) {
  for (const char* file : {"real_cuvier_gazelle_948.csv", "real_hinterwald_cattle_1179.csv"}) {
    std::vector<Parents> p = parents_of(testing::read_csv_pedigree(file));
    Inbreeding result = compute(p);
    auto a = dense_relationships(p);
    double largest_f = 0.0;
    for (int row = 1; row <= animal_count(p); ++row) {
      ASSERT_NEAR(result.coefficient[row], a[row][row] - 1.0, 1e-12) << file << " animal " << row;
      ASSERT_NEAR(result.mendelian[row],
                  0.5 - 0.25 * ((p[row].sire ? a[p[row].sire][p[row].sire] - 1 : -1) +
                                (p[row].dam ? a[p[row].dam][p[row].dam] - 1 : -1)),
                  1e-12)
          << file << " animal " << row;
      largest_f = std::max(largest_f, result.coefficient[row]);
    }
    EXPECT_GT(largest_f, 0.1) << file;  // the check means something only on inbred animals
  }
}

TEST_P(EachWay, ASireLineDeeperThanADoubleCanHalveGivesItsInbreeding) {
  // Boar 1, then 1100 generations of a son of the last boar and a founder sow;
  // the last boar's son 2203 and daughter 2205 (of a third founder sow) are
  // half sibs, and 2206 is their offspring. Halving a path weight 1075 times
  // underflows to 0: the sweep must still end at the last ancestor it reached.
  std::vector<Parents> line = {{0, 0}};
  int boar = 1;
  for (int generation = 1; generation <= 1100; ++generation) {
    line.push_back({0, 0});                                 // the sow
    line.push_back({boar, static_cast<std::int32_t>(line.size())});  // her son
    boar = static_cast<int>(line.size());
  }
  const int last = boar;
  line.push_back({0, 0});
  line.push_back({last, static_cast<std::int32_t>(line.size())});  // son
  const int son = static_cast<int>(line.size());
  line.push_back({0, 0});
  line.push_back({last, static_cast<std::int32_t>(line.size())});  // daughter
  const int daughter = static_cast<int>(line.size());
  line.push_back({son, daughter});
  std::vector<Parents> p = pedigree_of(line);
  ASSERT_EQ(animal_count(p), 2206);
  Inbreeding result = compute(p);
  EXPECT_EQ(result.coefficient[2206], 0.125);
  EXPECT_EQ(result.coefficient[son], 0.0);
  EXPECT_EQ(result.mendelian[2206], 0.5);
}

INSTANTIATE_TEST_SUITE_P(Inbreeding, EachWay,
                         ::testing::Values(InbreedingWay::cheaper, InbreedingWay::ancestor_sweep, InbreedingWay::relationship_column),
                         [](const ::testing::TestParamInfo<InbreedingWay>& param_info) {
                           switch (param_info.param) {
                             case InbreedingWay::cheaper:
                               return "cheaper";
                             case InbreedingWay::ancestor_sweep:
                               return "ancestor_sweep";
                             case InbreedingWay::relationship_column:
                               return "relationship_column";
                           }
                           return "unknown";
                         });

}  // namespace
}  // namespace kinship
