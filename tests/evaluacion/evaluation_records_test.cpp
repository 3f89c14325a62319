/*
 * Checks how gather_records turns farrowing records into the numbered sows, groups and parity
 * classes of the evaluation. The records it returns hold indexes into the lists of sows, groups
 * and classes, so the tests compare both the lists and the indexes. The herd book is changed on
 * the way: a sow whose tattoo it lacks is added to it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "evaluacion/evaluation_records.h"
#include "tests/support/farrowing_fixture.h"
#include "tests/evaluacion/tattoo_field.h"
#include "common/code_page_text.h"

namespace evaluacion {
namespace {

using farrowings::farrowing;
using farrowings::FarrowingRecord;

FarrowingRecord with_extras(FarrowingRecord record, const std::string& extras) {
  record.extras = extras;
  return record;
}

TEST(EvaluationRecordsTest, WithoutTheOptionalFieldsThereIsOneGroupAndOneClass) {
  HerdBook book;
  EvaluationRecords records = gather_records(
      {farrowing("S1", "T1", "", 9), farrowing("S2", "T2", "", 10), farrowing("S1", "T1", "", 11)}, book);
  EXPECT_EQ(records.groups, (std::vector<std::string>{"sin fecha"}));
  EXPECT_EQ(records.parity_classes, (std::vector<std::string>{"sin paridad"}));
  ASSERT_EQ(records.records.size(), 3u);
  // The third farrowing is S1's again, so it takes the index she got at her first.
  EXPECT_EQ(records.records[2].sow, 0);
  EXPECT_EQ(records.records[2].weaned, 11.0);
  EXPECT_EQ(records.sows_added, 2);
  EXPECT_EQ(book.animal_count(), 2);
}

TEST(EvaluationRecordsTest, GroupsAreHerdYearQuarterAndClassesOneToFiveAndOver) {
  HerdBook book;
  std::vector<FarrowingRecord> read = {
      with_extras(farrowing("S1", "T1", "", 9), " 31/03/2021 G1          1"),
      with_extras(farrowing("S1", "T1", "", 9), " 01/04/2021 G1          2"),
      with_extras(farrowing("S2", "T2", "", 9), " 15/02/2021 G1          7"),
      with_extras(farrowing("S2", "T2", "", 9), " 15/02/2021 G2          5"),
      with_extras(farrowing("S3", "T3", "", 9), " 30/02/2021 G1          "),
      farrowing("S3", "T3", "", 9),
  };
  EvaluationRecords records = gather_records(read, book);
  EXPECT_EQ(records.groups, (std::vector<std::string>{"G1 2021-T1", "G1 2021-T2", "G2 2021-T1", "sin fecha"}));
  EXPECT_EQ(records.parity_classes, (std::vector<std::string>{"1", "2", "5 y más"_cp, "sin paridad"}));
  std::vector<std::int32_t> groups, classes;
  for (const Record& r : records.records) {
    groups.push_back(r.group);
    classes.push_back(r.parity_class);
  }
  // The third record returns to group 0, as 15/02 and 31/03 share herd and quarter.
  EXPECT_EQ(groups, (std::vector<std::int32_t>{0, 1, 0, 2, 3, 3}));
  // Parities 7 and 5 share class 2; a blank parity and missing extras share class 3.
  EXPECT_EQ(classes, (std::vector<std::int32_t>{0, 1, 2, 2, 3, 3}));
}

TEST(EvaluationRecordsTest, ASowIsHerLastRecordsTattooAndFoundInTheHerdBook) {
  HerdBook book;
  const std::int32_t in_book = book.add_sow(tattoo("KNOWN"), '1');
  // S1's last record names KNOWN (its first 11 characters); S2's tattoo is
  // the same as S3's: one animal, two sows.
  EvaluationRecords records = gather_records({farrowing("S1", "OLD", "", 9), farrowing("S2", "NEW", "", 9),
                                              farrowing("S3", "NEW", "", 9), farrowing("S1", "KNOWN      XYZ", "", 9)},
                                             book);
  ASSERT_EQ(records.sows.size(), 3u);
  EXPECT_EQ(records.sows[0].row, in_book);
  // Both of S1's records count for her, though their tattoos differ.
  EXPECT_EQ(records.sows[0].records, 2);
  EXPECT_EQ(records.sows[1].row, records.sows[2].row);
  // KNOWN was there and NEW is added once. OLD gets no row, because S1's last record replaces it.
  EXPECT_EQ(book.animal_count(), 2);
}

}  // namespace
}  // namespace evaluacion
