// Ranking of sows or boars in descending order of `indice`.
//
// The order is that of an exchange (bubble) sort with early exit that swaps
// neighbours only when the first index is strictly less than the second:
// entries with equal indexes keep their order, and a comparison with a value
// that is not a number never swaps. Without such values that order is the
// stable descending sort, which is what runs; with them the exchange sort runs
// itself, on the indexes alone.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <utility>
#include <vector>

namespace prolificidad {

// The positions of `keys` in the order of the exchange sort.
std::vector<std::size_t> exchange_sort_order(std::vector<float> keys);

template <class Entry>
void rank_by_index(std::vector<Entry>& entries) {
  auto has_nan =
      std::any_of(entries.begin(), entries.end(), [](const Entry& entry) { return std::isnan(entry.indice); });
  if (!has_nan) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.indice > b.indice; });
    return;
  }
  std::vector<float> keys;
  keys.reserve(entries.size());
  for (const Entry& entry : entries) keys.push_back(entry.indice);
  std::vector<Entry> ranked;
  ranked.reserve(entries.size());
  for (std::size_t from : exchange_sort_order(std::move(keys))) ranked.push_back(std::move(entries[from]));
  entries = std::move(ranked);
}

}  // namespace prolificidad
