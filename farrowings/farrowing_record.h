// One farrowing: a line of partos.txt, and the reading of the whole file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/console.h"
#include "common/input_file.h"
#include "common/record_format.h"
#include "common/record_reader.h"

namespace farrowings {

// partos.txt, 83 columns: crotal, tatuaje, macho, reservado (columns 46-60,
// passed over: no program reads it), destetados (two implied decimals), 17
// ignored columns, estado. After column 83 a line may carry the optional
// fields of farrowings/farrowing_extras.h.
inline constexpr herd::RecordFormat kFarrowingLayout{"(A15,A15,A15,A15,F5.2,17X,A1)"};

inline constexpr int kIdentifierLength = 15;
inline constexpr std::string_view kFarrowingFile = "partos.txt";

struct FarrowingRecord {
  std::string crotal;    // the sow's ear tag
  std::string tatuaje;   // the sow's tattoo
  std::string macho;     // her sire
  float destetados = 0;  // piglets weaned at this farrowing
  char estado = ' ';     // "0" left out, "1" Alta, anything else Desc
  std::string extras;    // columns 84-108 as written, shorter when the line is (farrowing_extras.h reads them)
};

FarrowingRecord decode_farrowing(herd::RecordReader& in);

// The longest partos.txt that is read.
inline constexpr std::size_t kLongestFile = 1'000'000;

// Every record of the file in file order. A field that is not a number, or
// more than kLongestFile lines, throws herd::FatalError (the message names
// `program`, the one reading); lines ended by CR alone are read as one
// record, with a notice.
std::vector<FarrowingRecord> read_farrowings(herd::InputFile& file, herd::Console& console, std::string_view program);

// A sire field of 15 blanks, or "0" and 14 blanks, names no sire.
bool is_unknown_sire(std::string_view macho);

}  // namespace farrowings
