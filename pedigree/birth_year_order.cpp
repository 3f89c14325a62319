/*
 * Reads a pedigree only as far as the first birth year that drops below the one before it, and
 * words that finding for staff.
 */
#include "pedigree/birth_year_order.h"

#include "common/code_page_text.h"

namespace pedigree {

std::optional<AnimalOutOfOrder> first_animal_out_of_order(herd::InputFile& file) {
  // Starting from the lowest accepted year lets one comparison cover the first line too: 1899
  // there is reported against 1900. Equal years pass.
  std::int64_t previous_year = kFirstBirthYear;
  while (auto record = read_text_pedigree_record(file)) {
    if (previous_year > record->birth_year) {
      return AnimalOutOfOrder{file.line_number(), record->tattoo, record->birth_year, previous_year};
    }
    previous_year = record->birth_year;
  }
  return std::nullopt;
}

std::string animal_out_of_order_text(const AnimalOutOfOrder& animal) {
  // For an all-blank tattoo the search gives npos, and adding 1 wraps to 0, leaving an empty
  // string.
  std::string tattoo = animal.tattoo.substr(0, animal.tattoo.find_last_not_of(' ') + 1);
  std::string text = "geneaord.txt, línea "_cp + std::to_string(animal.line) +
                     (tattoo.empty() ? std::string(" (tatuaje en blanco)") : " (tatuaje " + tattoo + ")") +
                     ": nacido en " + std::to_string(animal.year);
  if (animal.line == 1) {
    text += ", antes de " + std::to_string(kFirstBirthYear) + ", el primer año que se admite"_cp;
  } else {
    text += ", después de un animal nacido en "_cp + std::to_string(animal.previous_year) + " en la línea anterior"_cp;
  }
  return text;
}

}  // namespace pedigree
