/*
 * Checks that sows_by_crotal gathers one ear tag's records even when others stand between them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "farrowings/sows_by_crotal.h"
#include "tests/support/farrowing_fixture.h"

namespace farrowings {
namespace {

TEST(SowsByCrotalTest, ScatteredRecordsOfOneEarTagAreOneSow) {
  // S1 returns with T2 instead of T1 and is still sow 0; lower-case s1 is another sow.
  std::vector<FarrowingRecord> records = {farrowing("S1", "T1", "", 10), farrowing("S2", "U", "", 8),
                                          farrowing("s1", "T1", "", 9), farrowing("S1", "T2", "", 7)};
  SowsByCrotal sows = sows_by_crotal(records);
  EXPECT_EQ(sows.sow_of_record, (std::vector<std::int32_t>{0, 1, 2, 0}));
  // Indexed by sow: sow 0 ends at record 3.
  EXPECT_EQ(sows.last_record, (std::vector<std::size_t>{3, 1, 2}));
  EXPECT_EQ(sows.records, (std::vector<std::int32_t>{2, 1, 1}));
}

}  // namespace
}  // namespace farrowings
