/*
 * Folds the farrowing records into one entry per ear tag, adding up litters and piglets as it
 * goes; means and indexes are left at zero for later steps.
 */
#include "prolificidad/sow_table.h"

#include <string_view>
#include <unordered_map>

namespace prolificidad {

std::vector<Sow> gather_sows(const std::vector<farrowings::FarrowingRecord>& records) {
  std::vector<Sow> sows;
  std::unordered_map<std::string_view, std::size_t> by_crotal;
  by_crotal.reserve(records.size());
  for (const farrowings::FarrowingRecord& record : records) {
    // sows.size() is the index the new entry is about to get; for a known tag the stored index
    // stays.
    auto [place, is_new] = by_crotal.try_emplace(record.crotal, sows.size());
    if (is_new) {
      sows.emplace_back();
      sows.back().crotal = record.crotal;
    }
    Sow& sow = sows[place->second];
    sow.tatuaje = record.tatuaje;
    sow.estado = record.estado;
    sow.suma = static_cast<float>(static_cast<double>(sow.suma) + record.destetados);
    sow.partos += 1;
  }
  return sows;
}

}  // namespace prolificidad
