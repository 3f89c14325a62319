/*
 * Checks that sorting a herd list by birth gives the same order as a plain exchange sort, ties
 * included, and that years running backwards in that order are found. The sort returns indices
 * into the list, so the helpers give the animals distinct tattoos and turn either a sorted list or
 * a list with its indices into names that can be compared. The year check takes the list together
 * with its order, so the sort has to come first.
 */
#include "ordena/birth_order.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/day_number.h"

namespace ordena {
namespace {

ListedAnimal animal(const std::string& tattoo, std::int64_t day, std::int64_t month, std::int64_t year) {
  ListedAnimal listed;
  listed.names.tattoo = pedigree::tattoo_key(tattoo);
  listed.birth_day = static_cast<std::int8_t>(day);
  listed.birth_month = static_cast<std::int8_t>(month);
  listed.birth_year = static_cast<std::int16_t>(year);
  // The day number is counted from the full values, not from the narrow fields above, whose day
  // and month hold only -128 to 127. Nothing checks the date, so an impossible one keeps its
  // written day, month and year beside the day number it counts to.
  listed.day_number = herd::day_number(static_cast<std::int32_t>(month), static_cast<std::int32_t>(day),
                                       static_cast<std::int32_t>(year));
  return listed;
}

// These animals all carry the date 1/1/2000, so only the replaced day number can order them. The
// tattoo is the place in the original list, which makes the order among equal days visible.
ListedAnimal on_day(int position, std::int32_t day_number) {
  ListedAnimal listed = animal(std::to_string(position), 1, 1, 2000);
  listed.day_number = day_number;
  return listed;
}

std::string tattoo_of(const ListedAnimal& animal) {
  std::string_view text = pedigree::key_text(animal.names.tattoo);
  // The text is cut at its first blank; if there is none, find gives npos and the whole text is
  // kept.
  return std::string(text.substr(0, text.find(' ')));
}

std::vector<std::string> tattoos(const std::vector<ListedAnimal>& animals) {
  std::vector<std::string> out;
  for (const auto& a : animals) out.push_back(tattoo_of(a));
  return out;
}

std::vector<std::string> tattoos(const std::vector<ListedAnimal>& animals, const std::vector<std::int32_t>& order) {
  std::vector<std::string> out;
  for (std::int32_t i : order) out.push_back(tattoo_of(animals[static_cast<std::size_t>(i)]));
  return out;
}

// The exchange sort the herd-book always used: neighbours swapped when the
// first has the greater day number, passes until one swaps nothing.
void exchange_sort(std::vector<ListedAnimal>& animals) {
  for (std::size_t pass = 1; pass < animals.size(); ++pass) {
    bool swapped = false;
    // Each pass carries the greatest day number left to the end, so the next can stop one place
    // earlier. Days 3, 1, 2 become 1, 2, 3 in the first pass; the second swaps nothing and ends
    // the sort.
    for (std::size_t j = 0; j + pass < animals.size(); ++j) {
      // Strictly greater, so animals born on the same day are never swapped and keep their list
      // order. With >= the expected order of ties would change.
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
  // Few distinct days, so that many animals share a birth day (the counting
  // sort), and days spread far apart (the stable sort).
  for (std::int32_t spread : {8, 2'000'000'000}) {
    for (int round = 0; round < 200; ++round) {
      std::vector<ListedAnimal> animals;
      int n = static_cast<int>(random() % 40);
      for (int i = 0; i < n; ++i) {
        // A spread of 8 gives days -2 to 5; the wide one gives -500,000,000 to 1,499,999,999,
        // which still fits 32 bits. About a third of the animals then take the lowest day instead,
        // so ties occur in the wide spread too.
        std::int32_t day = static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(spread)) - spread / 4;
        animals.push_back(on_day(i, random() % 3 == 0 ? -spread / 4 : day));
      }
      std::vector<ListedAnimal> expected = animals;
      exchange_sort(expected);
      EXPECT_EQ(tattoos(animals, birth_date_order(animals)), tattoos(expected));
    }
  }
}

TEST(BirthOrder, ImpossibleDatesSortByTheirDayNumber) {
  // 45 December 1998 is 14 January 1999; month 14 of 1998 is February 1999.
  std::vector<ListedAnimal> animals = {animal("A", 12, 5, 1999), animal("B", 3, 1, 1998), animal("C", 45, 12, 1998),
                                       animal("D", 1, 14, 1998), animal("E", 15, 1, 1999)};
  std::vector<std::int32_t> order = birth_date_order(animals);
  EXPECT_EQ(tattoos(animals, order), (std::vector<std::string>{"B", "C", "E", "D", "A"}));
  // In birth order the years read 1998, 1998, 1999, 1998, 1999, so they fall back only at D.
  // Positions count from 1.
  auto found = find_years_out_of_order(animals, order);
  ASSERT_EQ(found.size(), 1u);  // D (1998) after E (1999)
  EXPECT_EQ(found[0].position, 4);
  EXPECT_EQ(found[0].previous_year, 1999);
  EXPECT_EQ(found[0].year, 1998);
}

TEST(BirthOrder, YearCheckStartsFromYearZero) {
  // The year before the first animal is taken as 0, so -5 is already a step back at position 1. C
  // counts as 14 January 1999, after B on 10 January, yet its written year is 1998.
  std::vector<ListedAnimal> animals = {animal("A", 1, 1, -5), animal("B", 10, 1, 1999), animal("C", 45, 12, 1998)};
  auto found = find_years_out_of_order(animals, birth_date_order(animals));
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].position, 1);
  EXPECT_EQ(found[0].previous_year, 0);
  EXPECT_EQ(found[0].year, -5);
  EXPECT_EQ(found[1].position, 3);
  EXPECT_EQ(found[1].previous_year, 1999);
  EXPECT_EQ(found[1].year, 1998);
}

}  // namespace
}  // namespace ordena
