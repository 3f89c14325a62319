/*
 * Checks the pedigree container, the choice of reference population and the loading of a pedigree
 * file. The loading tests build the file's text from fixed-width records, write it to a scratch
 * folder, load it and then look at both the resulting rows and the notices sent to the error
 * stream. Much of it concerns parent codes: which row a code resolves to, and when a parent is
 * taken as unknown, with or without a notice.
 */
#include "demografia/pedigree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "common/code_page_text.h"
#include "common/fatal_error.h"
#include "tests/demografia/pedigree_builder.h"
#include "tests/support/scratch_folder.h"

namespace demografia {
namespace {

using herd::testing::ScratchFolder;

// Fields are padded to fixed widths and the line ends in CR LF. The status is a character, so a
// test can pass a blank or a letter as well as a digit.
std::string record(int code, int sire, int dam, int year, char status, char sex) {
  char line[64];
  std::snprintf(line, sizeof line, "%6d %6d %6d %4d %c %c T%-10d\r\n", code, sire, dam, year, status, sex, code);
  return line;
}

struct Loaded {
  Pedigree pedigree;
  std::string notices;
};

// The scratch folder is declared first so that it outlives the reading of the file. The file is
// written in upper case and opened in lower case, so loading also depends on the name being found
// despite the difference. The keyboard stream is empty.
Loaded load(const std::string& contents) {
  ScratchFolder folder;
  ScratchFolder::write("GENEA.dat", contents);
  std::istringstream keyboard;
  std::ostringstream screen, errors;
  herd::Console console(keyboard, screen, errors);
  herd::InputFile file("genea.dat");
  Pedigree pedigree = load_pedigree(file, console);
  return {pedigree, errors.str()};
}

TEST(Pedigree, AParentNotLowerThanItsOffspringIsUnknown) {
  Pedigree p;
  // add returns how many parents it had to turn into unknown ones: here none, then one, then two.
  EXPECT_EQ(p.add(Animal{0, 0}), 0);
  EXPECT_EQ(p.add(Animal{1, 3}), 1);  // dam row 3 is after row 2
  EXPECT_EQ(p.add(Animal{3, 3}), 2);  // the animal itself
  EXPECT_EQ(p[2].sire, 1);
  EXPECT_EQ(p[2].dam, 0);
  EXPECT_TRUE(p[3].both_parents_unknown());
  EXPECT_TRUE(p[2].one_parent_unknown());
}

TEST(Pedigree, ReferencePopulationIsTheActiveAnimalsOrElseAll) {
  using testing::pedigree_of;
  // Only status 1 counts as active: status 2 is passed over in the first herd, and does not
  // prevent the fallback to all animals in the second.
  EXPECT_EQ(reference_population(pedigree_of({{0, 0, 0, 0}, {0, 0, 0, 1}, {0, 0, 0, 2}})), std::vector<int>{2});
  EXPECT_EQ(reference_population(pedigree_of({{0, 0, 0, 0}, {0, 0, 0, 2}})), (std::vector<int>{1, 2}));
  EXPECT_TRUE(reference_population(Pedigree()).empty());
}

TEST(LoadPedigree, ResolvesCodesToRowsAsTheMatingProgramDoes) {
  // Code 3 was left out of the file: code 4 is row 3, and a parent code 3
  // names no animal.
  Loaded loaded =
      load(record(1, 0, 0, 2000, '1', 'M') + record(2, 0, 0, 2000, ' ', 'F') + record(4, 1, 2, 2001, '1', 'F') +
           record(5, 4, 3, 2002, '2', 'M') + record(6, 9, -1, 2002, '1', 'M'));
  const Pedigree& p = loaded.pedigree;
  ASSERT_EQ(p.animal_count(), 5);
  EXPECT_EQ(p[3].sire, 1);
  EXPECT_EQ(p[3].dam, 2);
  EXPECT_EQ(p[4].sire, 3);
  EXPECT_EQ(p[4].dam, 0);
  EXPECT_TRUE(p[5].both_parents_unknown());
  EXPECT_EQ(p[2].status, 0);
  EXPECT_EQ(p[4].status, 2);
  EXPECT_EQ(p[3].birth_year, 2001);
  EXPECT_EQ(p[2].sex, 'F');
  // The three codes are dam 3 of animal 5, and sire 9 and dam -1 of animal 6.
  EXPECT_NE(loaded.notices.find(" 3 códigos"_cp), std::string::npos) << loaded.notices;
}

TEST(LoadPedigree, ANegativeCodeNamesNoParentEvenWhenAnAnimalCarriesIt) {
  Loaded loaded =
      load(record(-2, 0, 0, 2000, '1', 'M') + record(0, 0, 0, 2000, '1', 'F') + record(3, -2, 0, 2001, '1', 'F'));
  EXPECT_TRUE(loaded.pedigree[3].both_parents_unknown());
  // Only -2 is counted: a parent code of 0 means unknown and raises no notice, even though an
  // animal here is coded 0.
  EXPECT_NE(loaded.notices.find(" 1 c"), std::string::npos) << loaded.notices;
}

TEST(LoadPedigree, AParentCodedAfterItsOffspringIsUnknownWithANotice) {
  Loaded loaded =
      load(record(1, 0, 0, 2000, '1', 'M') + record(2, 1, 3, 2001, '1', 'F') + record(3, 0, 0, 2000, '1', 'F'));
  EXPECT_EQ(loaded.pedigree[2].sire, 1);
  EXPECT_EQ(loaded.pedigree[2].dam, 0);
  EXPECT_NE(loaded.notices.find(" 1 padres o madres figuran despu\xE9s"), std::string::npos) << loaded.notices;
}

TEST(LoadPedigree, OfTwoRecordsWithTheSameCodeTheLastIsTaken) {
  Loaded loaded =
      load(record(1, 0, 0, 2000, '1', 'M') + record(1, 0, 0, 2000, '1', 'M') + record(2, 1, 0, 2001, '1', 'F'));
  // Both records keep their rows, so code 2 sits on row 3 and its sire code 1 resolves to row 2.
  EXPECT_EQ(loaded.pedigree[3].sire, 2);
  EXPECT_TRUE(loaded.notices.empty()) << loaded.notices;
}

TEST(LoadPedigree, TakesEveryRecordPast5000WithoutANotice) {
  std::string contents;
  // Each animal has the one before it as dam, so the last link, 5002 to 5001, shows that codes
  // past 5000 still resolve.
  for (int code = 1; code <= 5002; ++code) contents += record(code, 0, code - 1, 2000, '1', 'M');
  Loaded loaded = load(contents);
  EXPECT_EQ(loaded.pedigree.animal_count(), 5002);
  EXPECT_EQ(loaded.pedigree[5002].dam, 5001);
  EXPECT_TRUE(loaded.notices.empty()) << loaded.notices;
}

TEST(LoadPedigree, ALetterInTheStatusColumnIsFatal) {
  EXPECT_THROW(load(record(1, 0, 0, 2000, 'A', 'M')), herd::FatalError);
}

}  // namespace
}  // namespace demografia
