/*
 * Loads the pedigree record by record and stops at the first birth year that goes backwards,
 * leaving the caller to refuse the list.
 */
#include "recodifica/sorted_pedigree.h"

#include <utility>

#include "common/code_page_text.h"
#include "common/fatal_error.h"

namespace recodifica {

SortedPedigree read_sorted_pedigree(herd::InputFile& file, herd::Console& /*console*/) {
  SortedPedigree pedigree;
  // Starting from kFirstYear makes a first record with an earlier year count as out of order.
  std::int64_t previous_year = kFirstYear;
  while (auto record = pedigree::read_text_pedigree_record(file)) {
    // Tested before adding, so exactly kMostAnimals records pass and one more throws.
    if (pedigree.animals.size() == pedigree::kMostAnimals) {
      throw herd::FatalError("Error: el fichero " + file.name() +
                             " tiene más de 999.999 animales, más de los que caben en genea.dat (códigos de seis"_cp
                             " cifras); genea.dat e infogen.res quedan como estaban. Ejecute ordena con la lista de"_cp
                             " animales.");
    }
    // Equal years pass.
    if (previous_year > record->birth_year) {
      pedigree.in_birth_year_order = false;
      pedigree.out_of_order = {file.line_number(), record->tattoo, record->birth_year, previous_year};
      break;
    }
    previous_year = record->birth_year;
    pedigree.animals.push_back(std::move(*record));
  }
  return pedigree;
}

}  // namespace recodifica
