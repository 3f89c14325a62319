// One line of the coded pedigree genea.dat: an animal named by its code, its
// parents named by their codes (0 = unknown or not found), its birth year,
// status, sex and tattoo.
//
// The writer copies the status character of the text pedigree into column 27;
// the reader takes that column as a one-digit number (1 = active, blank = 0,
// a letter is a field error).
//
//   herd::InputFile file("GENEA.DAT");
//   while (auto animal = pedigree::read_coded_pedigree_record(file)) { ... }
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/input_file.h"
#include "common/record_format.h"
#include "pedigree/tattoo.h"

namespace pedigree {

inline constexpr herd::RecordFormat kCodedPedigreeWriterLayout{"(I6,1X,I6,1X,I6,1X,I4,1X,A1,1X,A1,1X,A11)"};
inline constexpr herd::RecordFormat kCodedPedigreeReaderLayout{"(I6,1X,I6,1X,I6,1X,I4,1X,I1,1X,A1,1X,A11)"};

// A record as read from genea.dat.
struct CodedPedigreeRecord {
  std::int32_t code = 0;
  std::int32_t sire = 0;  // 0 = unknown or not found
  std::int32_t dam = 0;   // 0 = unknown or not found
  std::int32_t birth_year = 0;
  std::int32_t status = 0;  // 1 = active
  char sex = ' ';           // 'M', 'F', blank, or anything else as written
  std::string tattoo;       // always 11 characters
};

// The next record of the file; nothing at end of file. A field that is not a
// number throws herd::FatalError naming the file and the line.
std::optional<CodedPedigreeRecord> read_coded_pedigree_record(herd::InputFile& file);

// An animal as the recoding writes it: the status and sex characters and the
// tattoo copied as they stand in the text pedigree.
struct CodedPedigreeEntry {
  std::int64_t code = 0;
  std::int64_t sire = 0;
  std::int64_t dam = 0;
  std::int64_t birth_year = 0;
  char status = ' ';
  char sex = ' ';
  std::string_view tattoo;
};

// The line of genea.dat for the entry, without its line terminator.
std::string coded_pedigree_line(const CodedPedigreeEntry& entry);

}  // namespace pedigree
