// The order of birth years that recodifica asks of geneaord.txt: the first
// animal born in 1900 or later, and no animal born in an earlier year than
// the animal on the line before it. The first animal that breaks it is named
// by its line and tattoo, so that staff know where to look in genea.txt.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/input_file.h"
#include "pedigree/text_pedigree_record.h"

namespace pedigree {

inline constexpr std::int64_t kFirstBirthYear = 1900;

struct AnimalOutOfOrder {
  long line = 0;  // in geneaord.txt, from 1
  std::string tattoo;
  std::int64_t year = 0;
  std::int64_t previous_year = 0;  // kFirstBirthYear for the first line
};

// The first animal out of order in a geneaord.txt, read whole; nothing when
// they are all in order. A field error throws
// herd::FatalError.
std::optional<AnimalOutOfOrder> first_animal_out_of_order(herd::InputFile& file);

// "geneaord.txt, línea 7 (tatuaje ES0001): nacido en 1998, después de un
// animal nacido en 1999 en la línea anterior", in Windows-1252.
std::string animal_out_of_order_text(const AnimalOutOfOrder& animal);

}  // namespace pedigree
