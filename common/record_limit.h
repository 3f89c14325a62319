// The capacity of every program: at most kMaxRecords records (animals or
// farrowings) are taken from an input file, the limit that every banner
// announces as "(Maximo 5.000 ...)". Later records are ignored, with one notice.
//
//   std::vector<Farrowing> records;
//   herd::read_up_to_limit(file, console, [&] {
//     auto in = file.read_record(kLayout);
//     if (!in) return false;              // end of file
//     records.push_back(decode(*in));
//     return true;
//   });
#pragma once

#include <functional>

#include "common/console.h"
#include "common/input_file.h"

namespace herd {

inline constexpr int kMaxRecords = 5000;

// Calls `read_one` until it returns false (it read no record: end of file, or
// the caller's own reason to stop) or until it has read kMaxRecords records.
// In the second case, when the file holds at least one byte more, one notice
// on the error stream says that the rest of the file is ignored; nothing past
// that first byte is read, so an endless input (a pipe, a device) ends here.
// Returns the number of records read, 0 to kMaxRecords.
int read_up_to_limit(InputFile& file, Console& console, const std::function<bool()>& read_one);

}  // namespace herd
