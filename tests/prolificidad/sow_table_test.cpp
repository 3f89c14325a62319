/*
 * Checks how farrowing records are gathered into one entry per sow. gather_sows finds the sow by
 * her ear tag, adds the record to her count and sum, and keeps the sows in order of first
 * appearance.
 */
#include <gtest/gtest.h>

#include <vector>

#include "prolificidad/sow_table.h"
#include "tests/support/farrowing_fixture.h"

namespace prolificidad {
namespace {

using farrowings::farrowing;
using farrowings::field15;

// The records of S1 are not adjacent, yet they add up to 10 + 12 + 9.5 = 31.5. Her tattoo and
// status are overwritten by later records.
TEST(SowTableTest, GathersScatteredRecordsInOrderOfFirstAppearance) {
  std::vector<farrowings::FarrowingRecord> records = {
      farrowing("S1", "T1", "M1", 10, '1'),   farrowing("S2", "U1", "M1", 8, '1'),
      farrowing("S1", "T2", "M2", 12, '1'),   farrowing("S3", "V1", "M1", 7, '1'),
      farrowing("S1", "T3", "M2", 9.5f, '2'),
  };
  std::vector<Sow> sows = gather_sows(records);
  ASSERT_EQ(sows.size(), 3u);
  EXPECT_EQ(sows[0].crotal, field15("S1"));
  EXPECT_EQ(sows[0].partos, 3);
  EXPECT_EQ(sows[0].suma, 31.5f);
  EXPECT_EQ(sows[0].tatuaje, field15("T3"));  // her last record
  EXPECT_EQ(sows[0].estado, '2');
  EXPECT_EQ(sows[1].crotal, field15("S2"));
  EXPECT_EQ(sows[2].crotal, field15("S3"));
}

// Case and leading blanks both count, so only the first and last records belong to the same sow.
TEST(SowTableTest, EarTagsAreComparedExactly) {
  std::vector<Sow> sows = gather_sows({farrowing("ab", "T", "", 1), farrowing("AB", "T", "", 1),
                                       farrowing(" ab", "T", "", 1), farrowing("ab", "T", "", 1)});
  ASSERT_EQ(sows.size(), 3u);
  EXPECT_EQ(sows[0].partos, 2);
}

// A sum kept in double would end at 16777218, which single precision can hold, so the test tells
// the two ways apart.
TEST(SowTableTest, SumIsRoundedToSinglePrecisionAfterEachAddition) {
  // 16777216 + 1 is not a single-precision value: each addition rounds back.
  std::vector<Sow> sows =
      gather_sows({farrowing("S", "T", "", 16777216.0f), farrowing("S", "T", "", 1), farrowing("S", "T", "", 1)});
  EXPECT_EQ(sows[0].suma, 16777216.0f);
}

}  // namespace
}  // namespace prolificidad
