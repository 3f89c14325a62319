// The full birth date of every animal of genea.dat, from geneaord.txt, the
// sorted list the pedigree step coded it from: recodifica gives each animal
// the code of its line in geneaord.txt, so the animal with code c is line c
// (lines of animals that recodifica left out of genea.dat have no animal).
//
// Every animal of genea.dat is checked against its line: the same tattoo,
// birth year, sire and dam (the rows recodifica would code from the line's
// parent tattoos), sex and status. An animal whose line is missing or differs
// in any of them means genea.dat was not coded from this geneaord.txt (a
// corrected genea.txt sorted again without recoding): a fatal error naming
// both files, the animal, what differs and the steps to run. Without
// geneaord.txt (found whatever its letter case) the dates are the birth years
// of genea.dat alone, and one notice says so.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/input_file.h"
#include "kinship/animal_table.h"

namespace certificados {

inline constexpr const char* kSortedListName = "geneaord.txt";

struct BirthDate {
  std::int64_t day = 0;  // 0 with the year alone
  std::int64_t month = 0;
  std::int64_t year = 0;
};

// "dd/mm/aaaa", or the year alone when day and month are not known.
std::string date_text(const BirthDate& date);

// Dates by row of the table (index 0 unused).
using BirthDates = std::vector<BirthDate>;

// The years of genea.dat alone.
BirthDates years_only(const kinship::AnimalTable& table);

// The dates of geneaord.txt, checked against the table.
BirthDates dates_from_sorted_list(const kinship::AnimalTable& table, herd::InputFile& sorted, herd::Console& console);

}  // namespace certificados
