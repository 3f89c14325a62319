/*
 * Sorts the table's row numbers once by tattoo and once by crotal, then answers each lookup by
 * binary search in the matching list. The searches read the identifiers from the table again, so
 * these must not change once the index is built. The spans returned point into the index's own
 * lists and live no longer than they do.
 */
#include "kinship/tattoo_index.h"

#include <algorithm>
#include <numeric>

namespace kinship {

namespace {

std::string_view tattoo_of(const AnimalTable& table, int row) { return table[row].tattoo; }
std::string_view crotal_of(const AnimalTable& table, int row) { return table[row].crotal(); }

using Key = std::string_view (*)(const AnimalTable&, int);

std::vector<int> rows_by(const AnimalTable& table, Key key) {
  std::vector<int> rows(static_cast<std::size_t>(table.animal_count()));
  std::iota(rows.begin(), rows.end(), 1);
  // The rows start in ascending order and a stable sort keeps equal keys so: rows 3 and 7 with one
  // tattoo stay 3, 7, and row_of gives 7.
  std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return key(table, a) < key(table, b); });
  return rows;
}

std::span<const int> rows_with(const AnimalTable& table, const std::vector<int>& rows, Key key,
                               std::string_view wanted) {
  const auto first = std::lower_bound(rows.begin(), rows.end(), wanted,
                                      [&](int row, std::string_view w) { return key(table, row) < w; });
  // Without a match both searches stop at the same place and the span is empty.
  const auto last =
      std::upper_bound(first, rows.end(), wanted, [&](std::string_view w, int row) { return w < key(table, row); });
  return {rows.data() + (first - rows.begin()), static_cast<std::size_t>(last - first)};
}

}  // namespace

TattooIndex::TattooIndex(const AnimalTable& table)
    : table_(table), by_tattoo_(rows_by(table, tattoo_of)), by_crotal_(rows_by(table, crotal_of)) {}

std::span<const int> TattooIndex::rows_with_tattoo(std::string_view tattoo) const {
  return rows_with(table_, by_tattoo_, tattoo_of, tattoo);
}

std::span<const int> TattooIndex::rows_with_crotal(std::string_view crotal) const {
  return rows_with(table_, by_crotal_, crotal_of, crotal);
}

int TattooIndex::row_of(std::string_view tattoo) const {
  const std::span<const int> rows = rows_with_tattoo(tattoo);
  // Rows count from 1, so 0 cannot be mistaken for one.
  return rows.empty() ? 0 : rows.back();
}

}  // namespace kinship
