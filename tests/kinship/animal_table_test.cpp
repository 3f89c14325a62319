#include "kinship/animal_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/code_page_text.h"
#include "pedigree/coded_pedigree_record.h"
#include "common/fatal_error.h"
#include "common/input_file.h"
#include "tests/support/scratch_folder.h"

namespace kinship {
namespace {

namespace fs = std::filesystem;

// Runs each test in a fresh folder holding the genea.dat it writes.
class AnimalTableLoad : public ::testing::Test {
 protected:
  herd::testing::ScratchFolder folder_;

  void write_file(const std::string& contents) { std::ofstream("genea.dat", std::ios::binary) << contents; }

  static std::string record(int code, int sire, int dam, char status, char sex, const std::string& tattoo) {
    pedigree::CodedPedigreeEntry entry;
    entry.code = code;
    entry.sire = sire;
    entry.dam = dam;
    entry.birth_year = 2005;
    entry.status = status;
    entry.sex = sex;
    entry.tattoo = tattoo;
    return pedigree::coded_pedigree_line(entry) + "\r\n";
  }

  long notice_lines() const {
    std::string text = errors_.str();
    return std::count(text.begin(), text.end(), '\n');
  }

  AnimalTable load() {
    herd::InputFile file("GENEA.DAT");
    return load_animal_table(file, console_);
  }

  std::istringstream keyboard_;
  std::ostringstream screen_, errors_;
  herd::Console console_{keyboard_, screen_, errors_};

 private:
};

TEST_F(AnimalTableLoad, ReadsEveryColumn) {
  write_file(record(1, 0, 0, '1', 'M', "ES123456789") + record(2, 0, 0, ' ', 'F', "ES000000002") +
             record(3, 1, 2, '2', 'm', "ES000000003") + record(4, 1, 2, '1', ' ', "ES000000004"));
  AnimalTable table = load();
  ASSERT_EQ(table.animal_count(), 4);
  EXPECT_EQ(table[1].tattoo, "ES123456789");
  EXPECT_EQ(table[1].crotal(), "456789");
  EXPECT_EQ(table[1].birth_year, 2005);
  EXPECT_TRUE(table[1].active_male());
  EXPECT_EQ(table[2].status, 0);  // a blank status column
  EXPECT_EQ(table[2].sex_code, kFemale);
  EXPECT_FALSE(table[2].active());
  EXPECT_EQ(table[3].status, 2);
  EXPECT_FALSE(table[3].active());
  EXPECT_EQ(table[3].sex, 'm');               // printed as read...
  EXPECT_EQ(table[3].sex_code, kSexUnknown);  // ...but neither male nor female
  EXPECT_EQ(table[4].sex_code, kSexUnknown);
  EXPECT_EQ(table[3].sire, 1);
  EXPECT_EQ(table[3].dam, 2);
  EXPECT_EQ(errors_.str(), "");
}

TEST_F(AnimalTableLoad, EmptyFile) {
  write_file("");
  EXPECT_EQ(load().animal_count(), 0);
}

TEST_F(AnimalTableLoad, LetterInStatusColumnIsFatal) {
  write_file(record(1, 0, 0, 'A', 'M', "ES000000001"));
  EXPECT_THROW(load(), herd::FatalError);
}

// Codes that skip numbers (animals left out by the recoding): parents are
// found by code, and codes of no loaded animal become unknown, with one notice.
TEST_F(AnimalTableLoad, ParentCodesBecomeRows) {
  write_file(record(1, 0, 0, '1', 'M', "ES000000001") + record(3, 0, 0, '1', 'F', "ES000000003") +
             record(4, 1, 3, '1', 'F', "ES000000004") + record(6, 2, 4, '1', 'M', "ES000000006") +
             record(7, -5, 9999, '1', 'M', "ES000000007"));
  AnimalTable table = load();
  ASSERT_EQ(table.animal_count(), 5);
  EXPECT_EQ(table[3].sire, 1);
  EXPECT_EQ(table[3].dam, 2);   // code 3 is row 2
  EXPECT_EQ(table[4].sire, 0);  // code 2 was left out
  EXPECT_EQ(table[4].dam, 3);   // code 4 is row 3
  EXPECT_EQ(table[5].sire, 0);  // negative
  EXPECT_EQ(table[5].dam, 0);   // beyond the file
  EXPECT_EQ(table[4].code, 6);
  EXPECT_NE(errors_.str().find(" 3 "), std::string::npos) << errors_.str();
  EXPECT_EQ(notice_lines(), 1);
}

// A hand-edited genea.dat with parents on later rows than their offspring:
// full sibs 1 and 2 whose parents 3 and 4 stand after them. The matrix takes
// those parents as unknown, and the load says so once, with the count, as
// every program that weighs relationships reads it.
TEST_F(AnimalTableLoad, ParentsAfterTheirOffspringAreNamedOnce) {
  write_file(record(1, 3, 4, '1', 'F', "ES000000001") + record(2, 3, 4, '1', 'M', "ES000000002") +
             record(3, 0, 0, '1', 'M', "ES000000003") + record(4, 0, 0, '1', 'F', "ES000000004") +
             record(5, 3, 4, '1', 'F', "ES000000005"));
  AnimalTable table = load();
  EXPECT_EQ(parents_after_offspring(table), 4);
  EXPECT_EQ(errors_.str(),
            "GENEA.DAT: 4 padres o madres figuran después de su descendiente; se toman como "
            "desconocidos\n"_cp);
}

// The demographic figures take such parents as unknown everywhere: the
// table then holds only parents on earlier rows. A parent on the animal's own
// row counts as later.
TEST_F(AnimalTableLoad, LaterParentsTakenAsUnknownLeaveTheEarlierOnes) {
  write_file(record(1, 0, 0, '1', 'M', "ES000000001") + record(2, 1, 3, '1', 'F', "ES000000002") +
             record(3, 3, 3, '1', 'F', "ES000000003") + record(4, 1, 2, '1', 'F', "ES000000004"));
  AnimalTable table = load();
  EXPECT_EQ(table.take_later_parents_as_unknown(), 3);
  EXPECT_EQ(table[2].sire, 1);
  EXPECT_EQ(table[2].dam, 0);
  EXPECT_TRUE(table[2].one_parent_unknown());
  EXPECT_TRUE(table[3].both_parents_unknown());
  EXPECT_EQ(table[4].sire, 1);
  EXPECT_EQ(table[4].dam, 2);
  EXPECT_EQ(parents_after_offspring(table), 0);
  EXPECT_EQ(table.take_later_parents_as_unknown(), 0);
}

TEST_F(AnimalTableLoad, ParentsBeforeTheirOffspringGiveNoNotice) {
  write_file(record(1, 0, 0, '1', 'M', "ES000000001") + record(2, 0, 0, '1', 'F', "ES000000002") +
             record(3, 1, 2, '1', 'F', "ES000000003"));
  AnimalTable table = load();
  EXPECT_EQ(parents_after_offspring(table), 0);
  EXPECT_EQ(errors_.str(), "");
}

// Two records with one code: a parent code names the last of them.
TEST_F(AnimalTableLoad, OfTwoRecordsWithTheSameCodeTheLastIsTaken) {
  write_file(record(1, 0, 0, '1', 'M', "ES000000001") + record(1, 0, 0, '1', 'M', "ES000000002") +
             record(2, 1, 0, '1', 'F', "ES000000003"));
  AnimalTable table = load();
  EXPECT_EQ(table[3].sire, 2);
  EXPECT_EQ(errors_.str(), "");
}

// A hand-edited genea.dat may give an animal a code of 0 or below: such a
// code still names no parent, so offspring pointing at it have it unknown.
TEST_F(AnimalTableLoad, CodesOfZeroOrBelowNeverNameAnAnimal) {
  write_file(record(-5, 0, 0, '1', 'M', "ES000000001") + record(0, 0, 0, '1', 'F', "ES000000002") +
             record(3, -5, 0, '1', 'F', "ES000000003") + record(4, -1, -5, '1', 'M', "ES000000004"));
  AnimalTable table = load();
  ASSERT_EQ(table.animal_count(), 4);
  EXPECT_EQ(table[3].sire, 0);
  EXPECT_EQ(table[3].dam, 0);
  EXPECT_EQ(table[4].sire, 0);
  EXPECT_EQ(table[4].dam, 0);
  EXPECT_NE(errors_.str().find(" 3 "), std::string::npos) << errors_.str();  // the three negative codes
  EXPECT_EQ(notice_lines(), 1);
}

TEST_F(AnimalTableLoad, RecordsAfterThe5000thAreIgnoredWithOneNotice) {
  std::string contents;
  for (int code = 1; code <= 5003; ++code) contents += record(code, 0, code - 1, '1', 'F', "ES000000001");
  write_file(contents);
  AnimalTable table = load();
  EXPECT_EQ(table.animal_count(), 5000);
  EXPECT_EQ(table[5000].dam, 4999);
  EXPECT_EQ(notice_lines(), 1) << errors_.str();
}

TEST_F(AnimalTableLoad, Exactly5000RecordsGiveNoNotice) {
  std::string contents;
  for (int code = 1; code <= 5000; ++code) contents += record(code, 0, 0, '1', 'F', "ES000000001");
  write_file(contents);
  EXPECT_EQ(load().animal_count(), 5000);
  EXPECT_EQ(errors_.str(), "");
}

}  // namespace
}  // namespace kinship
