// An input data file, read line by line. A line ends at a line feed; a carriage
// return just before it is dropped; a last line without terminator is a line.
//
//   herd::InputFile file("genea.txt");          // FatalError when missing
//   while (auto in = file.read_record(kLayout)) {
//     std::string tattoo = in->text(11); ...
//   }
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "record_format.h"
#include "record_reader.h"

namespace herd {

class InputFile {
 public:
  // Opens the file (name matched without regard to letter case) and reads it
  // whole. Throws FatalError when it does not exist or cannot be read.
  explicit InputFile(std::string_view name);

  // The next line, without its terminator; false at end of file.
  bool next_line(std::string_view& line);
  // The next line as a record decoder; nothing at end of file. The decoder
  // refers to the file's buffer and to the layout: use it before both go.
  std::optional<RecordReader> read_record(const RecordFormat& format);

  // True when another line follows (used to tell that records were ignored).
  bool has_more_lines() const { return position_ < contents_.size(); }

  // The number of the line last read, from 1.
  long line_number() const { return line_number_; }
  // The name as it was asked for (used in messages).
  const std::string& name() const { return name_; }

 private:
  std::string name_;
  std::string contents_;
  std::size_t position_ = 0;
  long line_number_ = 0;
};

}  // namespace herd
