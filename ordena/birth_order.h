// Putting the pedigree in order of birth date, and finding the places where
// the birth year still goes backwards afterwards (an impossible date, such as
// day 45 or month 14, gets the day number of a later month or year).
#pragma once

#include <cstdint>
#include <vector>

#include "ordena/listed_animal.h"

namespace ordena {

// The positions of the animals in ascending day number; animals of the same
// day keep their order. Linear in the animals when their days span fewer
// days than a few times their number (a counting sort), else a stable sort.
std::vector<std::int32_t> birth_date_order(const std::vector<ListedAnimal>& animals);

// A record whose birth year is smaller than the year of the record before it
// (the first record is compared with year 0). Position counts from 1.
struct YearOutOfOrder {
  std::int64_t position = 0;
  std::int64_t previous_year = 0;
  std::int64_t year = 0;
};

std::vector<YearOutOfOrder> find_years_out_of_order(const std::vector<ListedAnimal>& animals,
                                                    const std::vector<std::int32_t>& order);

}  // namespace ordena
