#include "apareamientos/chosen_animals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace apareamientos {
namespace {

struct Row {
  std::string tattoo;
  int sire = 0;
  int dam = 0;
  bool active = false;
};

// A table of rows 1.., parents as rows.
kinship::AnimalTable table_of(const std::vector<Row>& rows) {
  std::vector<pedigree::CodedPedigreeRecord> records(1);
  int code = 0;
  for (const Row& row : rows) {
    ++code;
    records.push_back({.code = code * 10,
                       .sire = row.sire,
                       .dam = row.dam,
                       .birth_year = 2000,
                       .status = row.active ? 1 : 0,
                       .sex = 'F',
                       .tattoo = row.tattoo});
  }
  return kinship::AnimalTable(std::move(records));
}

struct Case {
  const char* name;
  std::vector<Row> rows;
  std::size_t room;
  std::vector<int> kept;
  std::size_t links_cut;
  std::size_t active_cut_short;
  std::size_t shared_kept;
  std::size_t shared_left_out;
};

TEST(ChosenAnimals, EachRuleOfTheChoice) {
  const Case cases[] = {
      // Active 5 with parents 1 and 2; room for one more: the latest born of the others (4), not 3.
      {"active and ancestors, then the latest born",
       {{"A"}, {"B"}, {"C"}, {"D"}, {"E", 1, 2, true}},
       4, {1, 2, 4, 5}, 0, 0, 0, 0},
      // Active 6 and 5; grandparents 1, 2 above parent 3: the parent before the grandparents.
      {"ancestors nearest first when they overflow",
       {{"A"}, {"B"}, {"C", 1, 2}, {"D"}, {"E", 0, 0, true}, {"F", 3, 4, true}},
       5, {1, 3, 4, 5, 6}, 1, 1, 0, 0},
      // Three active animals and room for two: the latest born of them.
      {"the latest born active animals when even they do not fit",
       {{"A", 0, 0, true}, {"B", 0, 0, true}, {"C", 0, 0, true}},
       2, {2, 3}, 0, 0, 0, 0},
      // The sire's tattoo is borne by rows 1 and 2; one place left: both left out, row 4 taken.
      {"the bearers of one tattoo together",
       {{"P"}, {"P"}, {"H", 2, 0, true}, {"O"}},
       2, {3, 4}, 1, 1, 0, 2},
      {"the bearers of one tattoo kept together",
       {{"P"}, {"P"}, {"H", 2, 0, true}, {"O"}},
       3, {1, 2, 3}, 0, 0, 2, 0},
  };
  for (const Case& c : cases) {
    ChosenAnimals chosen = choose_animals(table_of(c.rows), c.room);
    EXPECT_EQ(chosen.rows, c.kept) << c.name;
    EXPECT_EQ(chosen.links_cut, c.links_cut) << c.name;
    EXPECT_EQ(chosen.active_cut_short, c.active_cut_short) << c.name;
    EXPECT_EQ(chosen.shared_tattoo_kept, c.shared_kept) << c.name;
    EXPECT_EQ(chosen.shared_tattoo_left_out, c.shared_left_out) << c.name;
  }
}

TEST(ChosenAnimals, TheTableKeepsTheCodesAndLosesTheParentsLeftOut) {
  kinship::AnimalTable whole = table_of({{"A"}, {"B"}, {"C", 1, 2}, {"D", 3, 1, true}});
  kinship::AnimalTable chosen = chosen_table(whole, {1, 3, 4});
  ASSERT_EQ(chosen.animal_count(), 3);
  EXPECT_EQ(chosen[2].code, 30);
  EXPECT_EQ(chosen[2].sire, 1);
  EXPECT_EQ(chosen[2].dam, 0);  // B was left out
  EXPECT_EQ(chosen[3].sire, 2);
  EXPECT_EQ(chosen[3].dam, 1);
}

}  // namespace
}  // namespace apareamientos
