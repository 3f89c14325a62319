/*
 * Sorts animals by day number without moving them: the result is a list of positions in the
 * caller's vector. birth_date_order measures the span of days and picks a counting sort or a
 * comparison sort, both of which keep list order within a day. find_years_out_of_order then walks
 * that same order and compares neighbouring birth years.
 */
#include "ordena/birth_order.h"

#include <algorithm>
#include <numeric>

namespace ordena {
namespace {

std::vector<std::int32_t> counted_order(const std::vector<ListedAnimal>& animals, std::int64_t first_day,
                                        std::size_t days) {
  // Each day is counted one slot up, so after the partial sum a day's slot holds the number of
  // animals born earlier, its first free place. Days 5, 3, 5 give sums 0, 1, 1, 3 and the order 1,
  // 0, 2.
  std::vector<std::int32_t> starts(days + 1, 0);
  for (const ListedAnimal& animal : animals) ++starts[static_cast<std::size_t>(animal.day_number - first_day) + 1];
  std::partial_sum(starts.begin(), starts.end(), starts.begin());
  std::vector<std::int32_t> order(animals.size());
  for (std::size_t i = 0; i < animals.size(); ++i) {
    order[static_cast<std::size_t>(starts[static_cast<std::size_t>(animals[i].day_number - first_day)]++)] =
        static_cast<std::int32_t>(i);
  }
  return order;
}

}  // namespace

std::vector<std::int32_t> birth_date_order(const std::vector<ListedAnimal>& animals) {
  if (animals.empty()) return {};
  auto [low, high] = std::minmax_element(animals.begin(), animals.end(), [](const ListedAnimal& a, const ListedAnimal& b) {
    return a.day_number < b.day_number;
  });
  // Widened first, because the difference of two 32-bit day numbers can overflow.
  const std::int64_t span = std::int64_t{high->day_number} - low->day_number + 1;
  // Bounds the counting table: 1,000 animals allow a span of 104,000 days.
  if (span <= 4 * static_cast<std::int64_t>(animals.size()) + 100000) {
    return counted_order(animals, low->day_number, static_cast<std::size_t>(span));
  }
  std::vector<std::int32_t> order(animals.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::int32_t a, std::int32_t b) {
    return animals[static_cast<std::size_t>(a)].day_number < animals[static_cast<std::size_t>(b)].day_number;
  });
  return order;
}

std::vector<YearOutOfOrder> find_years_out_of_order(const std::vector<ListedAnimal>& animals,
                                                    const std::vector<std::int32_t>& order) {
  std::vector<YearOutOfOrder> found;
  std::int64_t previous_year = 0;
  std::int64_t position = 0;
  for (std::int32_t i : order) {
    const std::int64_t year = animals[static_cast<std::size_t>(i)].birth_year;
    ++position;
    if (previous_year > year) found.push_back({position, previous_year, year});
    previous_year = year;
  }
  return found;
}

}  // namespace ordena
