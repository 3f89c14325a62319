#include "recodifica/herd_summary.h"

#include <gtest/gtest.h>

#include <string>

namespace recodifica {
namespace {

const std::string kUnknown = "0          ";
const std::string kKnown = "PADRE      ";

pedigree::TextPedigreeRecord animal(const std::string& sire, const std::string& dam, char status, char sex) {
  return {"ANIMAL     ", sire, dam, 1, 1, 2000, status, sex};
}

TEST(HerdSummary, CountsParentsSexesAndActiveAnimals) {
  Animals animals = {
      animal(kUnknown, kUnknown, '1', 'M'),                   // active male, no parents
      animal(kUnknown, kKnown, '0', 'M'),                     // male, no sire
      animal(kKnown, kUnknown, '1', 'F'),                     // active female, no dam
      animal(kKnown, kKnown, ' ', 'F'),                       // female
      animal(kKnown, kKnown, '1', ' '),                       // active without sex: in no sex count
      animal(kKnown, kKnown, '1', 'm'),                       // lower-case: neither male nor female
      animal(std::string(11, ' '), "00         ", '1', 'F'),  // blank and "00" are parent tattoos
  };
  HerdSummary s = count_herd(animals, {false, true, false, false, true, false, false});
  EXPECT_EQ(s.animals_read, 7);
  EXPECT_EQ(s.unknown_sire, 2);
  EXPECT_EQ(s.unknown_dam, 2);
  EXPECT_EQ(s.both_parents_unknown, 1);
  EXPECT_EQ(s.males, 2);
  EXPECT_EQ(s.females, 3);
  EXPECT_EQ(s.no_sex, 1);
  EXPECT_EQ(s.active_males, 1);
  EXPECT_EQ(s.active_females, 2);
  EXPECT_EQ(s.date_problem, 2);
  EXPECT_EQ(s.no_date_problem, 5);
}

}  // namespace
}  // namespace recodifica
