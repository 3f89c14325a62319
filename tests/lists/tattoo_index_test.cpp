// The rows of a tattoo and of a crotal, against a pass over the whole table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kinship/tattoo_index.h"
#include "tests/lists/herd_for_lists.h"

namespace lists {
namespace {

// The expected rows come from a plain comparison with every record, independent of how the index
// finds them. Rows start at 1 and are gathered in ascending order, and the tests compare that
// order too.
std::vector<int> by_pass(const kinship::AnimalTable& table, std::string_view wanted, bool crotal) {
  std::vector<int> rows;
  for (int row = 1; row <= table.animal_count(); ++row) {
    if ((crotal ? table[row].crotal() : std::string_view(table[row].tattoo)) == wanted) rows.push_back(row);
  }
  return rows;
}

TEST(TattooIndex, FindsWhatAPassOverTheTableFinds) {
  const kinship::AnimalTable table = testing::herd_of({{"ES000000007", 'M', 1},
                                                       {"ES000000001", 'F', 1},
                                                       {"ES000000007", 'F', 0},    // a tattoo twice
                                                       {"BA100000001", 'F', 1},    // a crotal twice
                                                       {"ES12345", 'M', 1},        // a short tattoo
                                                       {"es000000001", 'F', 1},    // letter case counts
                                                       {"ES000000007", 'M', 1}});  // and three times
  const kinship::TattooIndex index(table);
  for (const char* tattoo :
       {"ES000000007", "ES000000001", "BA100000001", "ES12345    ", "es000000001", "ES000000099", "ES12345", ""}) {
    SCOPED_TRACE(tattoo);
    const auto rows = index.rows_with_tattoo(tattoo);
    const std::vector<int> want = by_pass(table, tattoo, false);
    EXPECT_EQ(std::vector<int>(rows.begin(), rows.end()), want);
    // Tattoo ES000000007 stands on rows 1, 3 and 7, so row_of must give 7. A tattoo that no animal
    // bears, such as ES000000099, gives 0, which cannot be mistaken for an animal because rows
    // start at 1.
    EXPECT_EQ(index.row_of(tattoo), want.empty() ? 0 : want.back());  // the later of two animals
  }
  // The expected rows use the record's own crotal(), so the test does not repeat how one is taken
  // from a tattoo. Animals with different tattoos can share a crotal, and all their rows must come
  // back.
  for (const char* crotal : {"000007", "000001", "345   ", "000099"}) {
    SCOPED_TRACE(crotal);
    const auto rows = index.rows_with_crotal(crotal);
    EXPECT_EQ(std::vector<int>(rows.begin(), rows.end()), by_pass(table, crotal, true));
  }
}

TEST(TattooIndex, AnEmptyTableNamesNoAnimal) {
  // Without animals a lookup still has to answer: 0 for a single row, an empty range for several.
  const kinship::AnimalTable table;
  const kinship::TattooIndex index(table);
  EXPECT_EQ(index.row_of("ES000000001"), 0);
  EXPECT_TRUE(index.rows_with_crotal("000001").empty());
}

}  // namespace
}  // namespace lists
