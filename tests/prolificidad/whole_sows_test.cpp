#include "prolificidad/whole_sows.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/farrowing_fixture.h"

namespace prolificidad {
namespace {

using farrowings::farrowing;
using farrowings::field15;

// One record per letter, the letter naming the sow: "AAB" is two
// farrowings of sow A, then one of sow B.
std::vector<farrowings::FarrowingRecord> farrowings_of(std::string_view sows) {
  std::vector<farrowings::FarrowingRecord> records;
  for (char sow : sows) records.push_back(farrowing(std::string(1, sow), "T", "BOAR", 9.0f));
  return records;
}

std::string sows_of(const std::vector<farrowings::FarrowingRecord>& records) {
  std::string sows;
  for (const farrowings::FarrowingRecord& record : records) sows += record.crotal[0];
  return sows;
}

TEST(WholeSowsTest, TheSowsOfLatestLastFarrowingAreKeptWholeInFileOrder) {
  struct Case {
    std::string_view file;
    std::size_t room;
    std::string_view kept;
  };
  const Case cases[] = {
      // A's last farrowing is the latest, then C's, then B's: B does not fit whole.
      {"ABBCBCA", 4, "ACCA"},
      // B (3 records) does not fit after A and C; the next sow, D, still does.
      {"DBBBCAA", 4, "DCAA"},
      // A sow with more farrowings than the room is left out whole.
      {"AAAAAB", 3, "B"},
      {"ABC", 3, "ABC"},
  };
  for (const Case& c : cases) {
    KeptFarrowings kept = keep_whole_sows(farrowings_of(c.file), c.room);
    EXPECT_EQ(sows_of(kept.records), c.kept) << c.file;
    EXPECT_EQ(kept.listed, c.file.size());
  }
}

TEST(WholeSowsTest, EveryKeptSowHasAllHerFarrowingsAndTheNoticeCountsThem) {
  // 40 sows of one to four farrowings, interleaved.
  std::string file;
  for (int round = 0; round < 4; ++round) {
    for (int sow = 0; sow < 40; ++sow) {
      if (sow % 4 >= round) file += static_cast<char>('0' + sow);
    }
  }
  std::map<char, int> listed;
  for (char sow : file) ++listed[sow];
  KeptFarrowings kept = keep_whole_sows(farrowings_of(file), 50);
  std::map<char, int> taken;
  for (const farrowings::FarrowingRecord& record : kept.records) ++taken[record.crotal[0]];
  for (auto [sow, count] : taken) EXPECT_EQ(count, listed[sow]) << sow;
  EXPECT_LE(kept.records.size(), 50u);
  EXPECT_EQ(kept.kept_sows, taken.size());
  EXPECT_EQ(kept.listed_sows, listed.size());

  std::string notice = whole_sows_notice(kept, 50);
  EXPECT_NE(notice.find("partos.txt tiene " + std::to_string(file.size()) + " partos de 40 cerdas"), std::string::npos)
      << notice;
  EXPECT_NE(notice.find("toma " + std::to_string(kept.records.size()) + " partos de " + std::to_string(kept.kept_sows) +
                        " cerdas"),
            std::string::npos)
      << notice;
}

}  // namespace
}  // namespace prolificidad
