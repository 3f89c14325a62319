/*
 * Groups the records in one pass: tags A, B, A give sow_of_record 0, 1, 0, last_record 2, 1 and
 * records 2, 1.
 */
#include "farrowings/sows_by_crotal.h"

#include <string_view>
#include <unordered_map>

namespace farrowings {

SowsByCrotal sows_by_crotal(const std::vector<FarrowingRecord>& records) {
  SowsByCrotal sows;
  sows.sow_of_record.reserve(records.size());
  // The keys are views into `records`, which must stay unchanged meanwhile.
  std::unordered_map<std::string_view, std::int32_t> by_crotal;
  by_crotal.reserve(records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    // The next free number is used only for a new tag.
    auto [place, is_new] = by_crotal.try_emplace(records[i].crotal, static_cast<std::int32_t>(sows.records.size()));
    if (is_new) {
      sows.last_record.push_back(i);
      sows.records.push_back(0);
    }
    std::int32_t sow = place->second;
    sows.sow_of_record.push_back(sow);
    sows.last_record[sow] = i;
    sows.records[sow] += 1;
  }
  return sows;
}

}  // namespace farrowings
