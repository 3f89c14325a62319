// Reading the pedigree sorted by birth date (geneaord.txt). Birth years may
// not go backwards from one record to the next, and the first may not be
// before 1900; the order within a year is not checked.
#pragma once

#include <cstddef>
#include <cstdint>

#include "recodifica/animals.h"
#include "common/console.h"
#include "common/input_file.h"
#include "pedigree/birth_year_order.h"
#include "pedigree/longest_list.h"

namespace recodifica {

inline constexpr std::int64_t kFirstYear = pedigree::kFirstBirthYear;

struct SortedPedigree {
  Animals animals;
  // False when a birth year went backwards; reading stopped at that record,
  // which is not among the animals.
  bool in_birth_year_order = true;
  // That record, named by its line and tattoo.
  pedigree::AnimalOutOfOrder out_of_order;
};

// Reads every record, up to the first out of birth-year order; more than
// pedigree::kMostAnimals records is a fatal error.
SortedPedigree read_sorted_pedigree(herd::InputFile& file, herd::Console& console);

}  // namespace recodifica
