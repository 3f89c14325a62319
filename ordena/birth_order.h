// Putting the pedigree in order of birth date, and finding the places where
// the birth year still goes backwards afterwards (an impossible date, such as
// day 45 or month 14, gets the day number of a later month or year).
#pragma once

#include <cstdint>
#include <vector>

#include "pedigree/kept_animals.h"

namespace ordena {

// A record with the day number of its birth date.
using DatedRecord = pedigree::DatedPedigreeRecord;

// Ascending day number; records of the same day keep their order.
void sort_by_birth_date(std::vector<DatedRecord>& animals);

// A record whose birth year is smaller than the year of the record before it
// (the first record is compared with year 0). Position counts from 1.
struct YearOutOfOrder {
  std::int64_t position = 0;
  std::int64_t previous_year = 0;
  std::int64_t year = 0;
};

std::vector<YearOutOfOrder> find_years_out_of_order(const std::vector<DatedRecord>& animals);

}  // namespace ordena
