// One farrowing: a line of partos.txt, and the reading of the whole file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/console.h"
#include "common/input_file.h"
#include "common/record_format.h"
#include "common/record_reader.h"

namespace prolificidad {

// partos.txt, 83 columns: crotal, tatuaje, macho, reservado, destetados (two
// implied decimals), 17 ignored columns, estado.
inline constexpr herd::RecordFormat kFarrowingLayout{"(A15,A15,A15,A15,F5.2,17X,A1)"};

inline constexpr int kIdentifierLength = 15;
inline constexpr std::string_view kFarrowingFile = "partos.txt";

struct FarrowingRecord {
  std::string crotal;     // the sow's ear tag
  std::string tatuaje;    // the sow's tattoo
  std::string macho;      // her sire
  std::string reservado;  // kept as read, used by nothing
  float destetados = 0;   // piglets weaned at this farrowing
  char estado = ' ';      // "0" left out, "1" Alta, anything else Desc
};

FarrowingRecord decode_farrowing(herd::RecordReader& in);

// The longest partos.txt that is read.
inline constexpr std::size_t kLongestFile = 1'000'000;

// Every record of the file in file order (prolificidad/whole_sows.h chooses
// among them when they are more than the record limit). A field that is not
// a number, or more than kLongestFile lines, throws herd::FatalError; lines
// ended by CR alone are read as one record, with a notice.
std::vector<FarrowingRecord> read_farrowings(herd::InputFile& file, herd::Console& console);

// A sire field of 15 blanks, or "0" and 14 blanks, names no sire.
bool is_unknown_sire(std::string_view macho);

}  // namespace prolificidad
