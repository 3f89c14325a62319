#include "pedigree/kept_animals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "common/code_page_text.h"

namespace pedigree {
namespace {

std::string tattoo(std::string_view name) {
  std::string text(name);
  text.resize(kTattooLength, ' ');
  return text;
}

// An animal of the list: its name, its parents' names ("0" is the
// unknown-parent mark, "" a field of blanks), active or not, its birth day.
DatedPedigreeRecord animal(std::string_view name, std::string_view sire, std::string_view dam, bool active, int day) {
  DatedPedigreeRecord dated;
  dated.record.tattoo = tattoo(name);
  dated.record.sire = tattoo(sire);
  dated.record.dam = tattoo(dam);
  dated.record.status = active ? '1' : '0';
  dated.day_number = day;
  return dated;
}

std::vector<std::string> names_at(const std::vector<DatedPedigreeRecord>& list, const std::vector<std::size_t>& at) {
  std::vector<std::string> names;
  for (std::size_t i : at) names.push_back(list[i].record.tattoo.substr(0, list[i].record.tattoo.find(' ')));
  return names;
}

using Names = std::vector<std::string>;

// "T" and the number.
std::string numbered(int number) {
  std::string name = std::to_string(number);
  name.insert(name.begin(), 'T');
  return name;
}

TEST(KeptAnimalsTest, ParentsListedLastAreKeptBeforeOtherAnimals) {
  // The active piglet P comes first, its parents and grandparent last; the
  // first four lines would cut them all.
  std::vector<DatedPedigreeRecord> list = {
      animal("P", "S", "D", true, 400),   animal("X1", "0", "0", false, 390), animal("X2", "0", "0", false, 380),
      animal("X3", "0", "0", false, 395), animal("S", "G", "0", false, 100),  animal("D", "0", "0", false, 120),
      animal("G", "0", "0", false, 10),
  };
  KeptAnimals kept = choose_kept_animals(list, 5);
  // P, S, D, G, and of the others the latest born, X3.
  EXPECT_EQ(names_at(list, kept.kept), (Names{"P", "X3", "S", "D", "G"}));
  EXPECT_EQ(names_at(list, kept.left_out), (Names{"X1", "X2"}));
  EXPECT_EQ(kept.active, 1u);
  EXPECT_EQ(kept.ancestors, 3u);
  EXPECT_EQ(kept.others, 1u);
  EXPECT_EQ(kept.links_cut, 0u);
  EXPECT_EQ(kept.active_cut_short, 0u);
}

TEST(KeptAnimalsTest, OthersOfTheSameBirthDayGoInListOrder) {
  std::vector<DatedPedigreeRecord> list = {animal("A", "0", "0", false, 5), animal("B", "0", "0", false, 7),
                                           animal("C", "0", "0", false, 7), animal("D", "0", "0", false, 7)};
  EXPECT_EQ(names_at(list, choose_kept_animals(list, 2).kept), (Names{"B", "C"}));
}

TEST(KeptAnimalsTest, WhenThePedigreesOverflowTheNearestAncestorsGoFirst) {
  // Two active animals; parents, then grandparents, then a great-grandparent.
  std::vector<DatedPedigreeRecord> list = {
      animal("A1", "S1", "D1", true, 900), animal("A2", "S1", "D2", true, 901), animal("S1", "GS", "GD", false, 500),
      animal("D1", "0", "GD", false, 510), animal("D2", "0", "0", false, 520),  animal("GS", "GG", "0", false, 100),
      animal("GD", "0", "0", false, 110),  animal("GG", "0", "0", false, 1),
  };
  KeptAnimals kept = choose_kept_animals(list, 6);
  // A1, A2, the three parents, and the first grandparent in list order.
  EXPECT_EQ(names_at(list, kept.kept), (Names{"A1", "A2", "S1", "D1", "D2", "GS"}));
  EXPECT_EQ(kept.active, 2u);
  EXPECT_EQ(kept.ancestors, 4u);
  EXPECT_EQ(kept.others, 0u);
  // Cut: S1's dam GD, D1's dam GD, GS's sire GG.
  EXPECT_EQ(kept.links_cut, 3u);
  EXPECT_EQ(kept.active_cut_short, 2u);
  std::string notice = kept_animals_notice(kept, 6);
  EXPECT_NE(notice.find("Quedan fuera 2, escritos en genea_no_incluidos.txt"), std::string::npos) << notice;
  EXPECT_NE(notice.find("Padres o madres cortados en la genealogía de los activos: 3."_cp), std::string::npos)
      << notice;
  EXPECT_NE(notice.find("2 animales activos quedan con la genealog"), std::string::npos) << notice;
}

TEST(KeptAnimalsTest, ActiveAnimalsBeyondTheRoomAreTheEarliestBorn) {
  std::vector<DatedPedigreeRecord> list = {animal("A", "0", "0", true, 30), animal("B", "0", "0", true, 10),
                                           animal("C", "0", "0", true, 20), animal("D", "0", "0", true, 10)};
  KeptAnimals kept = choose_kept_animals(list, 3);
  EXPECT_EQ(names_at(list, kept.kept), (Names{"A", "B", "C"}));
  EXPECT_EQ(kept.active_left_out, 1u);
  EXPECT_NE(kept_animals_notice(kept, 3).find("(entre ellos, 1 animal activo)"), std::string::npos);
}

TEST(KeptAnimalsTest, ParentFieldsMatchTattoosExactlyAsRecodificaDoes) {
  // A parent field of blanks names the animal of blank tattoo (a blank line);
  // the unknown-parent mark names none; "00" and " R" are tattoos like any
  // other; every bearer of a repeated tattoo is an ancestor.
  std::vector<DatedPedigreeRecord> list = {
      animal("A", "", "0", true, 900),    animal("", "0", "0", false, 0),   animal("0", "0", "0", false, 1),
      animal("B", "00", " R", true, 901), animal("00", "0", "0", false, 2), animal(" R", "0", "0", false, 3),
      animal("R", "0", "0", false, 4),    animal("C", "T", "0", true, 902), animal("T", "0", "0", false, 5),
      animal("T", "0", "0", false, 6),    animal("Y", "0", "0", false, 7),
  };
  KeptAnimals kept = choose_kept_animals(list, 9);
  EXPECT_EQ(names_at(list, kept.left_out), (Names{"0", "R"}));
  EXPECT_EQ(kept.ancestors, 5u);  // the blank one, 00, " R" and both T
  EXPECT_EQ(kept.others, 1u);     // Y, born after "0" and R
  EXPECT_EQ(kept.links_cut, 0u);
}

// Random lists checked against the ancestors found by plain recursion.
TEST(KeptAnimalsTest, RandomListsKeepEveryActivePedigreeThatFits) {
  std::mt19937 random(22);
  for (int round = 0; round < 200; ++round) {
    int n = 5 + static_cast<int>(random() % 60);
    std::vector<DatedPedigreeRecord> list;
    for (int i = 0; i < n; ++i) {
      auto parent = [&] {
        int pick = static_cast<int>(random() % (n + 3));
        return pick >= n ? std::string("0") : numbered(pick % (n - n / 10));
      };
      list.push_back(
          animal(numbered(i % (n - n / 10)), parent(), parent(), random() % 5 == 0, static_cast<int>(random() % 50)));
    }
    std::set<std::size_t> pedigree;
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i].record.status == '1') open.push_back(i);
    }
    while (!open.empty()) {
      std::size_t x = open.back();
      open.pop_back();
      if (!pedigree.insert(x).second) continue;
      for (std::size_t j = 0; j < list.size(); ++j) {
        if (list[j].record.tattoo == list[x].record.sire || list[j].record.tattoo == list[x].record.dam)
          open.push_back(j);
      }
    }
    std::size_t room = 1 + random() % list.size();
    KeptAnimals kept = choose_kept_animals(list, room);
    ASSERT_EQ(kept.kept.size(), std::min(room, list.size()));
    ASSERT_EQ(kept.kept.size() + kept.left_out.size(), list.size());
    std::set<std::size_t> chosen(kept.kept.begin(), kept.kept.end());
    if (pedigree.size() <= room) {
      for (std::size_t x : pedigree) EXPECT_TRUE(chosen.count(x)) << "round " << round;
      EXPECT_EQ(kept.links_cut, 0u);
      EXPECT_EQ(kept.active_cut_short, 0u);
      // No animal left out was born after a kept one outside the pedigrees.
      for (std::size_t out : kept.left_out) {
        for (std::size_t in : kept.kept) {
          if (!pedigree.count(in)) {
            EXPECT_LE(list[out].day_number, list[in].day_number) << "round " << round;
          }
        }
      }
    } else {
      for (std::size_t x : chosen) EXPECT_TRUE(pedigree.count(x)) << "round " << round;
    }
  }
}

}  // namespace
}  // namespace pedigree
