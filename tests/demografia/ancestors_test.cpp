#include "demografia/ancestors.h"

#include <gtest/gtest.h>

#include "demografia/contributions.h"
#include "tests/demografia/pedigree_builder.h"

namespace demografia {
namespace {

using testing::pedigree_of;
using Kind = Ancestor::Kind;

struct Expected {
  Ancestor ancestor;
  double raw, marginal;
};

void expect_chosen(const AncestorFigures& got, const std::vector<Expected>& want) {
  ASSERT_EQ(got.chosen.size(), want.size());
  double cumulated = 0.0;
  for (std::size_t i = 0; i < want.size(); ++i) {
    const ChosenAncestor& c = got.chosen[i];
    EXPECT_EQ(c.ancestor, want[i].ancestor) << "choice " << i + 1 << ": row " << c.ancestor.row;
    EXPECT_DOUBLE_EQ(c.raw, want[i].raw) << "choice " << i + 1;
    EXPECT_DOUBLE_EQ(c.marginal, want[i].marginal) << "choice " << i + 1;
    cumulated += want[i].marginal;
    EXPECT_DOUBLE_EQ(c.cumulated, cumulated) << "choice " << i + 1;
  }
}

double fe_of(const kinship::AnimalTable& p) {
  return *founder_figures(compute_contributions(p, reference_population(p))).effective_founders;
}

TEST(EffectiveAncestors, ABottleneckLeavesFaFarBelowFe) {
  // Eight founders, paired twice over into 13 and 14; the active animals 15
  // to 18 are all their offspring. The eight founders are equally
  // represented (fe = 8), but two ancestors explain every gene (fa = 2).
  kinship::AnimalTable p = pedigree_of({{0, 0, 0, 0},
                            {0, 0, 0, 0},
                            {0, 0, 0, 0},
                            {0, 0, 0, 0},
                            {0, 0, 0, 0},
                            {0, 0, 0, 0},
                            {0, 0, 0, 0},
                            {0, 0, 0, 0},
                            {1, 2, 0, 0},
                            {3, 4, 0, 0},
                            {5, 6, 0, 0},
                            {7, 8, 0, 0},
                            {9, 10, 0, 0},
                            {11, 12, 0, 0},
                            {13, 14},
                            {13, 14},
                            {13, 14},
                            {13, 14}});
  AncestorFigures f = effective_ancestors(p, reference_population(p));
  expect_chosen(f, {{{Kind::animal, 13}, 0.5, 0.5}, {{Kind::animal, 14}, 0.5, 0.5}});  // tied: lower row first
  EXPECT_EQ(*f.effective_number, 2.0);
  EXPECT_EQ(*f.explaining_half, 1);
  EXPECT_DOUBLE_EQ(fe_of(p), 8.0);
}

TEST(EffectiveAncestors, AnAncestorInTheReferencePopulationPassesOnOnlyItsOwnStart) {
  // Boar 3 (of founders 1 x 2) and his offspring 7, 8, 9 by founder sows
  // 4, 5, 6 are active: n = 4. With nothing chosen 3 receives 3/8 from his
  // offspring and is the largest; once chosen he passes on only his own
  // 1/4, so 1 and 2 keep 1/8 each, tied with the sows at 1/8: lowest rows
  // first. The p add up to 1 and fa = 64/14 exceeds fe = 256/62.
  kinship::AnimalTable p = pedigree_of(
      {{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 2}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {3, 4}, {3, 5}, {3, 6}});
  AncestorFigures f = effective_ancestors(p, reference_population(p));
  expect_chosen(f, {{{Kind::animal, 3}, 0.375, 0.375},
                    {{Kind::animal, 1}, 0.3125, 0.125},
                    {{Kind::animal, 2}, 0.3125, 0.125},
                    {{Kind::animal, 4}, 0.125, 0.125},
                    {{Kind::animal, 5}, 0.125, 0.125},
                    {{Kind::animal, 6}, 0.125, 0.125}});
  EXPECT_DOUBLE_EQ(f.chosen.back().cumulated, 1.0);
  EXPECT_DOUBLE_EQ(*f.effective_number, 64.0 / 14);
  EXPECT_EQ(*f.explaining_half, 2);
  EXPECT_DOUBLE_EQ(fe_of(p), 256.0 / 62);
}

TEST(EffectiveAncestors, AnUnknownParentIsAPhantomThatCanBeChosen) {
  // 2 = 1 x unknown dam and 3 = 2 x unknown dam are active. Boar 1 and the
  // dam of 2 receive 3/8 each (a tie: the real animal first); once 1 is
  // chosen, half of 2 comes from him and the dam of 2 (3/8) goes next, then
  // the dam of 3 (1/4); 2 itself is then explained whole.
  kinship::AnimalTable p = pedigree_of({{0, 0, 0, 0}, {1, 0}, {2, 0}});
  AncestorFigures f = effective_ancestors(p, reference_population(p));
  expect_chosen(f, {{{Kind::animal, 1}, 0.375, 0.375},
                    {{Kind::unknown_dam, 2}, 0.375, 0.375},
                    {{Kind::unknown_dam, 3}, 0.25, 0.25}});
  EXPECT_DOUBLE_EQ(*f.effective_number, 64.0 / 22);
  EXPECT_EQ(*f.explaining_half, 2);
}

TEST(EffectiveAncestors, NothingToChooseLeavesFaUndefined) {
  AncestorFigures f = effective_ancestors(kinship::AnimalTable(), {});
  EXPECT_TRUE(f.chosen.empty());
  EXPECT_FALSE(f.effective_number);
  EXPECT_FALSE(f.explaining_half);
}

TEST(EffectiveAncestors, RealPedigreesChooseContributionsThatAddUpToOne) {
  for (const char* file : {"real_cuvier_gazelle_948.csv", "real_hinterwald_cattle_1179.csv"}) {
    kinship::AnimalTable p = testing::read_csv_pedigree(file, file[5] == 'c' ? 2010 : 1990);
    AncestorFigures f = effective_ancestors(p, reference_population(p));
    ASSERT_FALSE(f.chosen.empty()) << file;
    EXPECT_NEAR(f.chosen.back().cumulated, 1.0, 1e-9) << file;
    for (std::size_t i = 1; i < f.chosen.size(); ++i) {
      // Choosing an ancestor never raises what is left to another.
      EXPECT_LE(f.chosen[i].marginal, f.chosen[i - 1].marginal * (1 + 1e-12)) << file << " choice " << i + 1;
      EXPECT_LE(f.chosen[i].marginal, f.chosen[i].raw * (1 + 1e-12)) << file << " choice " << i + 1;
    }
    EXPECT_LE(*f.effective_number, fe_of(p) * (1 + 1e-12)) << file;  // a bottlenecked studbook
  }
}

}  // namespace
}  // namespace demografia
