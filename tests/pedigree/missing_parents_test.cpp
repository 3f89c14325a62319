/*
 * Checks that a parent field matching no tattoo in the list is found, and how it is told to the
 * user. Lists of name keys go through find_missing_parents, and its results go with the same list
 * to missing_parent_notices, since each result holds only a position in that list and which parent
 * it is.
 */
#include "pedigree/missing_parents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/code_page_text.h"

namespace pedigree {
namespace {

PedigreeNames names(const std::string& tattoo, const std::string& sire, const std::string& dam) {
  return {tattoo_key(tattoo), tattoo_key(sire), tattoo_key(dam)};
}

TEST(MissingParents, OnlyFieldsThatNameNoAnimalAreFound) {
  std::vector<PedigreeNames> list = {
      names("HU056410512", "0", ""),                 // the unknown marks
      names("           ", "0", "0"),                // a blank tattoo
      names("HU056410600", "hu056410512", "HU056410512"),
      names("HU056410601", "           ", "XX"),     // a blank sire names the blank tattoo
      names("HU056410602", "HU056410600", "0"),
  };
  std::vector<MissingParent> found = find_missing_parents(list);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].position, 2u);
  EXPECT_TRUE(found[0].sire);
  EXPECT_EQ(found[1].position, 3u);
  // False means the dam: XX is missing here, while the blank sire matches the blank tattoo.
  EXPECT_FALSE(found[1].sire);

  std::vector<std::string> notices = missing_parent_notices("genea.txt", list, found);
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[0],
            "Aviso: genea.txt, línea 3 (tatuaje HU056410600): el padre hu056410512 no es ningún animal de genea.txt;"
            " se toma como desconocido (¿quería escribir HU056410512?). Corrija el tatuaje en genea.txt si está mal"
            " escrito."_cp);
  EXPECT_NE(notices[1].find("la madre XX no es"), std::string::npos) << notices[1];
}

TEST(MissingParents, TheFirstTwentyAreNamedAndTheRestCounted) {
  std::vector<PedigreeNames> list;
  for (int i = 0; i < 30; ++i) list.push_back(names(std::to_string(1000 + i), "NOBODY", "0"));
  std::vector<std::string> notices = missing_parent_notices("genea.txt", list, find_missing_parents(list));
  // Thirty missing sires give 20 notices and a closing one for the other 10.
  ASSERT_EQ(notices.size(), kNamedMissingParents + 1);
  EXPECT_NE(notices.back().find("tiene 10 padres o madres más"_cp), std::string::npos) << notices.back();
}

}  // namespace
}  // namespace pedigree
