/*
 * Cuts a list of farrowings down to a given room without splitting a sow, and words the notice
 * about what was left out. One pass groups the records by ear tag, a second chooses sows from the
 * latest last farrowing backwards, and a third moves the chosen sows' records out in file order.
 * The counts gathered on the way feed the notice.
 */
#include "prolificidad/whole_sows.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "common/code_page_text.h"

namespace prolificidad {
namespace {

struct SowRecords {
  std::size_t last = 0;  // place of her last farrowing in the file
  std::size_t count = 0;
};

}  // namespace

KeptFarrowings keep_whole_sows(std::vector<farrowings::FarrowingRecord> records, std::size_t room) {
  KeptFarrowings kept;
  kept.listed = records.size();
  // The keys are views into the records, so the map must not be consulted once the last loop
  // starts moving them; sow_of_record serves there instead.
  std::unordered_map<std::string_view, std::size_t> sow_of;
  std::vector<SowRecords> sows;
  std::vector<std::size_t> sow_of_record(records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    auto [place, is_new] = sow_of.try_emplace(records[i].crotal, sows.size());
    if (is_new) sows.emplace_back();
    sows[place->second].last = i;
    sows[place->second].count += 1;
    sow_of_record[i] = place->second;
  }
  kept.listed_sows = sows.size();

  std::vector<std::size_t> latest_first(sows.size());
  for (std::size_t s = 0; s < sows.size(); ++s) latest_first[s] = s;
  // Each record belongs to one sow, so no two sows share a last place and the unstable sort still
  // gives a single order.
  std::sort(latest_first.begin(), latest_first.end(),
            [&](std::size_t a, std::size_t b) { return sows[a].last > sows[b].last; });
  std::vector<char> taken(sows.size(), 0);
  std::size_t used = 0;
  for (std::size_t s : latest_first) {
    // Skips this sow but goes on to the next. With room for 10 and sows of 6, 5 and 4 farrowings,
    // the first is taken, the second would make 11 and is left out, and the third fills the room.
    if (used + sows[s].count > room) continue;
    used += sows[s].count;
    taken[s] = 1;
    ++kept.kept_sows;
  }
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (taken[sow_of_record[i]]) kept.records.push_back(std::move(records[i]));
  }
  return kept;
}

std::string whole_sows_notice(const KeptFarrowings& kept, std::size_t room) {
  auto count = [](std::size_t number) { return std::to_string(number); };
  auto farrowings = [&](std::size_t number) { return count(number) + (number == 1 ? " parto" : " partos"); };
  auto sows = [&](std::size_t number) { return count(number) + (number == 1 ? " cerda" : " cerdas"); };
  std::string text = "Aviso: partos.txt tiene " + farrowings(kept.listed) + " de " + sows(kept.listed_sows) +
                     " y caben " + count(room) + "; prolificidad toma " + farrowings(kept.records.size()) + " de " +
                     sows(kept.kept_sows) +
                     ", cada una con todos sus partos, primero las de último parto más reciente en el fichero."_cp
                     " Quedan fuera ";
  // The kept counts are part of the listed ones, so these unsigned differences do not wrap.
  text += farrowings(kept.listed - kept.records.size()) + " de " + sows(kept.listed_sows - kept.kept_sows) +
          ", que no cuentan en ningún índice."_cp;
  return text;
}

}  // namespace prolificidad
