/*
 * Checks how the herd book is read from genea.txt and how sows are added to it later. Rows count
 * from 1 and a parent of 0 is unknown; the book renumbers the animals so that parents come before
 * offspring, yet remembers the order of the file. Lookups go by the tattoo padded to 11
 * characters, which is why the tests pass names through tattoo.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/fatal_error.h"
#include "common/input_file.h"
#include "evaluacion/herd_book.h"
#include "tests/support/scratch_folder.h"
#include "tests/evaluacion/tattoo_field.h"

namespace evaluacion {
namespace {

// A line of genea.txt.
std::string genea_line(std::string_view animal, std::string_view sire, std::string_view dam, int year = 2020,
                       char sex = 'F') {
  // The fields are found by position, so each tattoo is padded to its full width; an empty name
  // becomes a blank field.
  return tattoo(animal) + "    " + tattoo(sire) + "    " + tattoo(dam) + "    01/01/" + std::to_string(year) +
         "  1          " + std::string(1, sex);
}

HerdBook read_genea(const std::string& text) {
  // The file is opened by its bare name, so the folder must be set up first and outlive the
  // reading. The tests use the returned book after both locals are gone.
  herd::testing::ScratchFolder folder;
  folder.write("genea.txt", text);
  herd::InputFile genea("genea.txt");
  return HerdBook::read(genea);
}

TEST(HerdBookTest, ParentsListedAfterTheirOffspringStillGetLowerRows) {
  // C's parents A and B come after it; B's dam D after B.
  HerdBook book = read_genea(genea_line("C", "A", "B") + "\n" + genea_line("A", "0", "") + "\n" +
                             genea_line("B", "", "D") + "\n" + genea_line("D", "", "") + "\n");
  ASSERT_EQ(book.animal_count(), 4);
  const auto& animals = book.animals();
  // A pass over ascending rows then meets both parents before their offspring. Here D must precede
  // B, and A and B must precede C, so C gets row 4 although it is read first.
  for (std::int32_t r = 1; r <= 4; ++r) {
    EXPECT_LT(animals[r].sire, r);
    EXPECT_LT(animals[r].dam, r);
  }
  const Animal& c = animals[book.row_of(tattoo("C"))];
  EXPECT_EQ(c.sire, book.row_of(tattoo("A")));
  EXPECT_EQ(c.dam, book.row_of(tattoo("B")));
  EXPECT_EQ(animals[book.row_of(tattoo("B"))].dam, book.row_of(tattoo("D")));
  // The sheet's order is the file's.
  std::vector<std::int32_t> order = book.rows_in_file_order();
  EXPECT_EQ(animals[order[0]].tattoo, tattoo("C"));
  EXPECT_EQ(animals[order[3]].tattoo, tattoo("D"));
}

TEST(HerdBookTest, UnknownParentsAreBlankZeroOrNotInTheFile) {
  HerdBook book = read_genea(genea_line("A", "", "0") + "\n" + genea_line("B", "NOWHERE", "0          ") + "\n" +
                             genea_line("C", " A", "A ") + "\n");
  for (const char* name : {"A", "B"}) {
    const Animal& animal = book.animals()[book.row_of(tattoo(name))];
    EXPECT_EQ(animal.sire, 0) << name;
    EXPECT_EQ(animal.dam, 0) << name;
  }
  // Tattoos are compared on all 11 characters: " A" is not A; "A " is.
  const Animal& c = book.animals()[book.row_of(tattoo("C"))];
  EXPECT_EQ(c.sire, 0);
  EXPECT_EQ(c.dam, book.row_of(tattoo("A")));
}

TEST(HerdBookTest, ATattooTwiceOrAnAnimalItsOwnAncestorIsFatal) {
  struct Case {
    std::string genea;
    const char* words;
  } cases[] = {
      {genea_line("A", "", "") + "\n" + genea_line("B", "", "") + "\n" + genea_line("A", "", "") + "\n", "1 y 3"},
      {genea_line("A", "B", "") + "\n" + genea_line("B", "A", "") + "\n", "antepasado"},
      {genea_line("A", "A", "") + "\n", "antepasado"},
  };
  for (const Case& c : cases) {
    try {
      read_genea(c.genea);
      // Without this a reading that raises no error would pass the test.
      ADD_FAILURE() << "no error for " << c.genea;
    } catch (const herd::FatalError& error) {
      std::string message = error.what();
      EXPECT_NE(message.find("genea.txt"), std::string::npos) << message;
      EXPECT_NE(message.find(c.words), std::string::npos) << message;
    }
  }
}

TEST(HerdBookTest, AnAddedSowHasUnknownParentsAndIsFoundByHerTattoo) {
  HerdBook book = read_genea(genea_line("A", "", "") + "\n");
  std::int32_t row = book.add_sow(tattoo("S"), '0');
  // A holds row 1, so the added sow takes the next one.
  EXPECT_EQ(row, 2);
  EXPECT_EQ(book.row_of(tattoo("S")), 2);
  EXPECT_FALSE(book.animals()[row].in_genea);
  EXPECT_EQ(book.animals()[row].status, '0');
  EXPECT_EQ(book.added_count(), 1);
}

}  // namespace
}  // namespace evaluacion
