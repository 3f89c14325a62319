/*
 * Reads records through a callback that returns false to stop, either when no record comes or when
 * a year goes backwards. Years 2000, 2000, 1999 keep two animals and report the third.
 */
#include "recodifica/sorted_pedigree.h"

#include <utility>

#include "common/record_limit.h"

namespace recodifica {

SortedPedigree read_sorted_pedigree(herd::InputFile& file, herd::Console& console) {
  SortedPedigree pedigree;
  // Starting here puts the first record under the same test as the rest.
  std::int64_t previous_year = kFirstYear;
  herd::read_up_to_limit(file, console, [&] {
    auto record = pedigree::read_text_pedigree_record(file);
    if (!record) return false;
    if (previous_year > record->birth_year) {
      pedigree.in_birth_year_order = false;
      pedigree.out_of_order = {file.line_number(), record->tattoo, record->birth_year, previous_year};
      return false;
    }
    previous_year = record->birth_year;
    pedigree.animals.push_back(std::move(*record));
    return true;
  });
  return pedigree;
}

}  // namespace recodifica
