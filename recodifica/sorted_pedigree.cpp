#include "sorted_pedigree.h"

#include <utility>

namespace recodifica {

SortedPedigree read_sorted_pedigree(herd::InputFile& file, herd::Console& console) {
  SortedPedigree pedigree;
  std::int64_t previous_year = kFirstYear;
  while (pedigree.animals.size() < kMaxAnimals) {
    auto record = ordena::read_text_pedigree_record(file);
    if (!record) return pedigree;
    if (previous_year > record->birth_year) {
      pedigree.in_birth_year_order = false;
      return pedigree;
    }
    previous_year = record->birth_year;
    pedigree.animals.push_back(std::move(*record));
  }
  if (file.has_more_lines()) console.notice_records_ignored(file.name(), static_cast<int>(kMaxAnimals));
  return pedigree;
}

}  // namespace recodifica
