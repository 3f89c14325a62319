/*
 * Checks the order by birth date and the search for birth years that go backwards in it. A
 * DatedRecord pairs the record as written with a day number: the sort goes by the number, the year
 * check by the written year. An impossible date can therefore stand in its right place and still
 * be reported. The year check runs on the sorted list, and its positions count from 1 in that
 * list.
 */
#include "ordena/birth_order.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/console.h"

namespace ordena {
namespace {

DatedRecord animal(const std::string& tattoo, std::int64_t day, std::int64_t month, std::int64_t year) {
  std::istringstream keyboard;
  std::ostringstream screen, errors;
  herd::Console console(keyboard, screen, errors);
  pedigree::TextPedigreeRecord record{tattoo, "0          ", "0          ", day, month, year, '1', 'M'};
  // The number is worked out in its own statement because the return below moves the record away.
  // The console on string streams keeps any message off the real screen.
  std::int32_t number = pedigree::birth_day_number(record, console);
  return {std::move(record), number};
}

std::vector<std::string> tattoos(const std::vector<DatedRecord>& animals) {
  std::vector<std::string> out;
  for (const auto& a : animals) out.push_back(a.record.tattoo);
  return out;
}

// The exchange sort the herd-book always used: neighbours swapped when the
// first has the greater day number, passes until one swaps nothing.
void exchange_sort(std::vector<DatedRecord>& animals) {
  for (std::size_t pass = 1; pass < animals.size(); ++pass) {
    bool swapped = false;
    // After each pass the greatest remaining day number has reached the end, so the next pass can
    // stop one pair earlier.
    for (std::size_t j = 0; j + pass < animals.size(); ++j) {
      // The strict comparison leaves animals of the same day in their original order.
      // sort_by_birth_date has to be stable to match it.
      if (animals[j].day_number > animals[j + 1].day_number) {
        std::swap(animals[j], animals[j + 1]);
        swapped = true;
      }
    }
    if (!swapped) break;
  }
}

TEST(BirthOrder, GivesTheOrderOfTheExchangeSort) {
  std::mt19937 random(12345);
  for (int round = 0; round < 200; ++round) {
    std::vector<DatedRecord> animals;
    // Sizes run from 0 to 39, so the empty list is covered too. The day numbers run from -2 to 5,
    // and each tattoo is the animal's starting index, which makes a swap between equal days
    // visible.
    int n = static_cast<int>(random() % 40);
    for (int i = 0; i < n; ++i) {
      // Few distinct days, so that many animals share a birth day.
      animals.push_back({{std::to_string(i), "", "", 0, 0, 0, ' ', ' '}, static_cast<std::int32_t>(random() % 8) - 2});
    }
    std::vector<DatedRecord> expected = animals;
    exchange_sort(expected);
    sort_by_birth_date(animals);
    EXPECT_EQ(tattoos(animals), tattoos(expected));
  }
}

TEST(BirthOrder, ImpossibleDatesSortByTheirDayNumber) {
  // 45 December 1998 is 14 January 1999; month 14 of 1998 is February 1999.
  std::vector<DatedRecord> animals = {animal("A", 12, 5, 1999), animal("B", 3, 1, 1998), animal("C", 45, 12, 1998),
                                      animal("D", 1, 14, 1998), animal("E", 15, 1, 1999)};
  sort_by_birth_date(animals);
  EXPECT_EQ(tattoos(animals), (std::vector<std::string>{"B", "C", "E", "D", "A"}));
  auto found = find_years_out_of_order(animals);
  // The written years in sorted order are 1998, 1998, 1999, 1998, 1999: the one drop is at the
  // fourth animal.
  ASSERT_EQ(found.size(), 1u);  // D (1998) after E (1999)
  EXPECT_EQ(found[0].position, 4);
  EXPECT_EQ(found[0].previous_year, 1999);
  EXPECT_EQ(found[0].year, 1998);
}

TEST(BirthOrder, YearCheckStartsFromYearZero) {
  std::vector<DatedRecord> animals = {animal("A", 1, 1, -5), animal("B", 10, 1, 1999), animal("C", 45, 12, 1998)};
  sort_by_birth_date(animals);
  auto found = find_years_out_of_order(animals);
  ASSERT_EQ(found.size(), 2u);
  // The first animal is compared with year 0, so -5 counts as a drop at position 1. B then rises
  // to 1999, and C, sorted as 14 January 1999 but written 1998, is the second drop.
  EXPECT_EQ(found[0].position, 1);
  EXPECT_EQ(found[0].previous_year, 0);
  EXPECT_EQ(found[0].year, -5);
  EXPECT_EQ(found[1].position, 3);
  EXPECT_EQ(found[1].previous_year, 1999);
  EXPECT_EQ(found[1].year, 1998);
}

}  // namespace
}  // namespace ordena
