// One line of the breeder's pedigree list (genea.txt) and of the list sorted
// by birth date (geneaord.txt): the animal's tattoo, its sire's and dam's
// tattoos, its birth date, its status and its sex.
//
//   columns  1-11 tattoo        16-26 sire          31-41 dam
//           46-47 birth day     49-50 birth month   52-55 birth year
//              58 status ("1" = active)                69 sex ("M", "F", blank)
//
// Nothing is validated on reading: blank numbers read 0, a short line reads
// blanks and zeros for its missing columns, a number field holding anything
// but digits, blanks and a leading sign is a field error.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/console.h"
#include "common/input_file.h"
#include "common/record_format.h"
#include "pedigree/tattoo.h"

namespace pedigree {

inline constexpr herd::RecordFormat kTextPedigreeLayout{"(A11,4X,A11,4X,A11,4X,I2,1X,I2,1X,I4,2X,A1,10X,A1)"};

// A parent field holding exactly this text names no animal (parent unknown).
inline constexpr std::string_view kUnknownParent = "0          ";

struct TextPedigreeRecord {
  std::string tattoo;  // each of the three identifiers is 11 characters
  std::string sire;
  std::string dam;
  std::int64_t birth_day = 0;
  std::int64_t birth_month = 0;
  std::int64_t birth_year = 0;
  char status = ' ';
  char sex = ' ';
};

inline bool is_unknown_parent(std::string_view parent) { return parent == kUnknownParent; }

// The day number of the record's birth date, as ordena and recodifica take it:
// for a birth year 0 the console pauses first with "julday: there is no year
// zero" (a blank line reads as a record of that year).
std::int32_t birth_day_number(const TextPedigreeRecord& record, herd::Console& console);

// The next record of the file; nothing at end of file. A field error throws
// herd::FatalError naming the file and the line.
std::optional<TextPedigreeRecord> read_text_pedigree_record(herd::InputFile& file);
// The same for a line already taken from the file with read_record.
TextPedigreeRecord decode_text_pedigree_record(herd::RecordReader& in);

// The record's line, without its line terminator.
std::string text_pedigree_line(const TextPedigreeRecord& record);

}  // namespace pedigree
