/*
 * Sorts dated records by day number, then compares each birth year with the one just before it to
 * list the places where the year falls.
 */
#include "ordena/birth_order.h"

#include <algorithm>

namespace ordena {

void sort_by_birth_date(std::vector<DatedRecord>& animals) {
  std::stable_sort(animals.begin(), animals.end(),
                   [](const DatedRecord& a, const DatedRecord& b) { return a.day_number < b.day_number; });
}

std::vector<YearOutOfOrder> find_years_out_of_order(const std::vector<DatedRecord>& animals) {
  std::vector<YearOutOfOrder> found;
  std::int64_t previous_year = 0;
  std::int64_t position = 0;
  for (const DatedRecord& animal : animals) {
    ++position;
    if (previous_year > animal.record.birth_year) {
      found.push_back({position, previous_year, animal.record.birth_year});
    }
    // Moves on even after a report: years 1999, 1990, 1995 give one entry, at position 2.
    previous_year = animal.record.birth_year;
  }
  return found;
}

}  // namespace ordena
