/*
 * Checks the pedigree searches against a plain reference that compares every animal with every
 * other. Random small herds go through both, and the flags, pairs, repeats and parent codes must
 * agree in content and in order. Small fixed herds then pin the edge cases one at a time, such as
 * same-day births, an animal that is its own sire, and repeated or unlisted tattoos.
 */
#include "recodifica/pedigree_checks.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "recodifica/parent_codes.h"

namespace recodifica {
namespace {

const std::string kUnknown = "0          ";

// Pads to the 11 characters of a tattoo field, since tattoos are compared as whole strings. A name
// may not be longer than 11: the subtraction is unsigned and would wrap to a huge count.
std::string tattoo(const std::string& name) { return name + std::string(11 - name.size(), ' '); }

pedigree::TextPedigreeRecord animal(const std::string& name, const std::string& sire, const std::string& dam) {
  return {tattoo(name), sire.empty() ? kUnknown : tattoo(sire), dam.empty() ? kUnknown : tattoo(dam), 1, 1, 2000, '1',
          'F'};
}

// The checks as the herd-book first stated them: every animal against every
// animal.
struct PairwiseResults {
  // One flag for each animal, in list order.
  std::vector<bool> born_before_parent;
  // Pairs (i, j) where the sire of animal i is the dam of animal j, ordered by i and then by j.
  std::vector<std::pair<std::size_t, std::size_t>> sire_and_dam;
  std::vector<std::size_t> repeated;
  // Sire and dam as 1-based places in the list, with 0 for a parent that is unknown or not listed.
  std::vector<std::pair<std::int64_t, std::int64_t>> parent_codes;
};

PairwiseResults pairwise(const Animals& animals, const std::vector<std::int32_t>& days) {
  PairwiseResults r;
  std::size_t n = animals.size();
  for (std::size_t i = 0; i < n; ++i) {
    bool flag = false;
    for (std::size_t j = 0; j < n; ++j) {
      // Equal days count as a fault, so an animal that is its own sire is flagged. The unknown
      // mark gets no exception here: it matches an animal whose own tattoo is that mark.
      if (animals[i].sire == animals[j].tattoo && days[i] <= days[j]) flag = true;
      if (animals[i].dam == animals[j].tattoo && days[i] <= days[j]) flag = true;
    }
    r.born_before_parent.push_back(flag);
  }
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < n; ++j) {
      // Without the test for the unknown mark, every animal with no sire would pair with every
      // animal with no dam.
      if (animals[i].sire == animals[j].dam && animals[i].sire != kUnknown) r.sire_and_dam.push_back({i, j});
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    int count = 0;
    // The count includes the animal itself, so 1 means the tattoo is unique. Each copy of a
    // repeated tattoo is reported, the first one too.
    for (std::size_t j = 0; j < n; ++j) count += animals[i].tattoo == animals[j].tattoo;
    if (count != 1) r.repeated.push_back(i);
  }
  for (std::size_t i = 0; i < n; ++i) {
    std::int64_t sire = 0, dam = 0;
    for (std::size_t j = 0; j < n; ++j) {
      // The loop does not stop at a match, so a later animal with the same tattoo overwrites an
      // earlier one and the last one wins.
      if (animals[i].sire != kUnknown && animals[i].sire == animals[j].tattoo) sire = static_cast<std::int64_t>(j) + 1;
    }
    for (std::size_t j = 0; j < n; ++j) {
      if (animals[i].dam != kUnknown && animals[i].dam == animals[j].tattoo) dam = static_cast<std::int64_t>(j) + 1;
    }
    r.parent_codes.push_back({sire, dam});
  }
  return r;
}

TEST(PedigreeChecks, AgreeWithTheChecksOfEveryPair) {
  // A small pool of identifiers (the unknown mark, an all-blank one and names
  // that differ only by a leading blank or letter case among them) makes
  // repeats, parent matches and doubly used parents frequent.
  const std::vector<std::string> pool = {kUnknown,      std::string(11, ' '), tattoo("A"), tattoo("a"),
                                         " A         ", tattoo("B"),          tattoo("C"), tattoo("D")};
  // The fixed seed gives the same herds on each run, so a failing round can be repeated.
  std::mt19937 random(2010);
  for (int round = 0; round < 300; ++round) {
    Animals animals;
    std::vector<std::int32_t> days;
    // Sizes run from 0 to 13, so the empty herd is covered as well.
    std::size_t n = random() % 14;
    for (std::size_t i = 0; i < n; ++i) {
      animals.push_back({pool[random() % pool.size()], pool[random() % pool.size()], pool[random() % pool.size()], 1, 1,
                         2000, '1', 'M'});
      // Only five different days, so parent and offspring often share one and the equal case gets
      // exercised.
      days.push_back(static_cast<std::int32_t>(random() % 5));
    }
    PairwiseResults want = pairwise(animals, days);

    EXPECT_EQ(find_born_before_parent(animals, days), want.born_before_parent);
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (const SireAndDam& p : find_sire_and_dam_pairs(animals)) pairs.push_back({p.sire_of, p.dam_of});
    EXPECT_EQ(pairs, want.sire_and_dam);
    EXPECT_EQ(find_repeated_tattoos(animals), want.repeated);
    std::vector<std::pair<std::int64_t, std::int64_t>> codes;
    for (const ParentCodes& c : find_parent_codes(animals)) codes.push_back({c.sire, c.dam});
    EXPECT_EQ(codes, want.parent_codes);
  }
}

TEST(PedigreeChecks, AnAnimalIsBornAfterItsParentsOnlyWhenStrictlyLater) {
  Animals animals = {animal("S", "", ""), animal("D", "", ""), animal("X", "S", "D"), animal("Y", "S", "D"),
                     animal("Z", "Z", "")};
  // X is born the same day as its sire, Y one day after both parents, Z is
  // its own sire.
  std::vector<bool> flagged = find_born_before_parent(animals, {10, 11, 10, 12, 20});
  EXPECT_EQ(flagged, (std::vector<bool>{false, false, true, false, true}));
}

TEST(PedigreeChecks, EveryUseAsSireMeetsEveryUseAsDam) {
  // P is sire of two animals and dam of three: six reports, in (sire, dam) order.
  Animals animals = {animal("P", "", ""),   animal("K1", "P", ""), animal("K2", "", "P"),
                     animal("K3", "P", ""), animal("K4", "", "P"), animal("K5", "Q", "P")};
  std::vector<std::pair<std::size_t, std::size_t>> pairs;
  for (const SireAndDam& p : find_sire_and_dam_pairs(animals)) pairs.push_back({p.sire_of, p.dam_of});
  // P is sire at places 1 and 3 and dam at 2, 4 and 5, which gives 2 x 3 pairs. The sire Q of K5
  // is nobody's dam and adds none.
  EXPECT_EQ(pairs, (std::vector<std::pair<std::size_t, std::size_t>>{{1, 2}, {1, 4}, {1, 5}, {3, 2}, {3, 4}, {3, 5}}));
}

TEST(PedigreeChecks, SireAndDamTheSameTattooIsOneReportOnTheAnimalItself) {
  Animals animals = {animal("P", "", ""), animal("K", "P", "P")};
  auto pairs = find_sire_and_dam_pairs(animals);
  ASSERT_EQ(pairs.size(), 1u);
  EXPECT_EQ(pairs[0].sire_of, 1u);
  EXPECT_EQ(pairs[0].dam_of, 1u);
}

TEST(ParentCodes, FollowTheExampleHerdAndTheLastOfARepeatedTattoo) {
  Animals animals = {animal("T1", "", ""), animal("T2", "", "T1"), animal("T3", "T2", "T1"), animal("T1", "NOBODY", ""),
                     animal("T4", "T1", "T9")};
  std::vector<std::pair<std::int64_t, std::int64_t>> codes;
  for (const ParentCodes& c : find_parent_codes(animals)) codes.push_back({c.sire, c.dam});
  // T1 stands at places 1 and 4, so its offspring get code 4. NOBODY and T9 are not in the list
  // and give 0.
  EXPECT_EQ(codes, (std::vector<std::pair<std::int64_t, std::int64_t>>{{0, 0}, {0, 4}, {2, 4}, {0, 0}, {4, 0}}));
}

TEST(ParentCodes, TheUnknownMarkIsZeroEvenWhenAnAnimalCarriesIt) {
  // The first animal's own tattoo is the unknown mark. A search that did not rule the mark out
  // first would give K the parents 1 and 1.
  Animals animals = {{kUnknown, kUnknown, kUnknown, 1, 1, 2000, '1', 'M'}, animal("K", "", "")};
  auto codes = find_parent_codes(animals);
  EXPECT_EQ(codes[1].sire, 0);
  EXPECT_EQ(codes[1].dam, 0);
}

}  // namespace
}  // namespace recodifica
