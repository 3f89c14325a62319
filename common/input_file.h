// An input data file, read line by line. A line ends at a line feed; a carriage
// return just before it is dropped; a last line without terminator is a line,
// and a carriage return at the very end of the file (a CR LF cut by one byte)
// is dropped too. Other carriage returns are data.
//
// A UTF-8 byte-order mark at the start is skipped. A file in UTF-16, or whose
// first line is a spreadsheet's separated values rather than a record of the
// layout, is a fatal error that says what the file is and how to save it
// (common/file_kind.h).
//
//   herd::InputFile file("genea.txt");          // FatalError when missing
//   while (auto in = file.read_record(kLayout)) {
//     std::string tattoo = in->text(11); ...
//   }
//
// The file is read as the lines are asked for, a block at a time, so that a
// pipe or a device that never ends costs no more memory than the lines taken.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/record_format.h"
#include "common/record_reader.h"

namespace herd {

class InputFile {
 public:
  // A longer line is a fatal read error: no layout comes near it, and a device
  // without line feeds would otherwise fill the memory.
  static constexpr std::size_t kLongestLine = std::size_t{16} << 20;

  // Opens the file (name matched without regard to letter case) and reads its
  // first block. Throws FatalError when it does not exist, cannot be read or
  // is UTF-16 text.
  explicit InputFile(std::string_view name);

  // The next line, without its terminator; false at end of file. The line
  // refers to the file's buffer: it is valid until the next call on the file.
  bool next_line(std::string_view& line);
  // The next line as a record decoder; nothing at end of file. Throws
  // FatalError when the first line is separated values. The decoder
  // refers to the file's buffer and to the layout: use it before both go.
  std::optional<RecordReader> read_record(const RecordFormat& format);

  // True when another line follows (used to tell that records were ignored);
  // reads at most one more block of the file to know it.
  bool has_more_lines();

  // The number of the line last read, from 1.
  long line_number() const { return line_number_; }
  // The name as it was asked for (used in messages).
  const std::string& name() const { return name_; }

 private:
  struct Close {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  // Appends the next block of the file to the buffer, first dropping the lines
  // already handed out; false at end of file.
  bool read_block();

  std::string name_;
  std::unique_ptr<std::FILE, Close> file_;
  std::string buffer_;
  std::size_t position_ = 0;  // start of the next line in buffer_
  bool at_end_ = false;
  long line_number_ = 0;
};

// An input the folder may lack (cubriciones.txt, certificados.txt, ...):
// nothing when no name in the folder matches it; otherwise the file opened as
// every input is, so that a folder, a link to nothing, a FIFO or a device of
// that name is told and never passed over.
std::optional<InputFile> optional_input(std::string_view name);

}  // namespace herd
