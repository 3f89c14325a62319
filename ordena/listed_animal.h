// One line of genea.txt as ordena holds it: fixed-size fields, no string per
// animal, so that a list of up to a million lines is held in one reserved
// vector and written back in the layout of the text pedigree record
// (pedigree/text_pedigree_record.h), byte for byte as that record writes it.
#pragma once

#include <cstdint>
#include <string>

#include "common/record_reader.h"
#include "pedigree/missing_parents.h"

namespace ordena {

struct ListedAnimal {
  pedigree::PedigreeNames names;
  std::int32_t day_number = 0;  // of the birth date
  std::int16_t birth_year = 0;  // I4: -999 to 9999
  std::int8_t birth_day = 0;    // I2: -9 to 99
  std::int8_t birth_month = 0;
  char status = ' ';
  char sex = ' ';
};

// Decodes the line with the text pedigree layout (a field error throws
// herd::FatalError naming the file and the line). The day number is left 0.
ListedAnimal decode_listed_animal(herd::RecordReader& in);

// The line of geneaord.txt, without its terminator; `line` is reused.
void write_listed_animal(const ListedAnimal& animal, std::string& line);

}  // namespace ordena
