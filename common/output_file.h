// An output file of text lines, each ended with CR LF, written in binary mode.
//
// replace_at_end: the lines go to a temporary file in the same folder that
// commit() moves over the target, durably: the new file's data is on the disk
// before the move, and the move is on the disk when commit() returns. Without
// commit() (a fatal error, an interrupt) the temporary file is removed and an
// earlier file of that name stays untouched. The temporary files of the same
// target that a killed run left behind (their process no longer runs) are
// removed when the output is opened.
// in_place: the target is held by this process (a second process that asks
// for it is refused and leaves it untouched), emptied at once and written as
// the program goes (a large earlier file is emptied on a thread of its own,
// which the first write waits for, so that the program need not wait for the
// system to free it); flush() makes what was written safe before a keyboard
// read, commit() puts it on the disk. The file always ends with a whole line:
// a write that the system refuses (a full disk, a size limit) cuts it back to
// the last whole line before the fatal error.
//
// The target name is matched without regard to letter case: an existing file
// whose name differs only in case is replaced under its own name. A file that
// cannot be created, written or put on the disk throws FatalError.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "common/platform.h"

namespace herd {

class OutputFile {
 public:
  enum class Mode { replace_at_end, in_place };

  OutputFile(std::string_view name, Mode mode);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Appends the line and CR LF.
  void write_line(std::string_view line);
  // Appends the bytes as they stand (a copy of a whole file).
  void write_bytes(std::string_view bytes);
  void flush();
  // Closes the file; replace_at_end moves it into place. Nothing may be
  // written afterwards.
  void commit();

  const std::string& name() const { return name_; }

 private:
  friend void commit_together(std::span<OutputFile* const> files);

  void write_buffer();
  void empty_earlier_file(std::uint64_t size);
  void wait_until_emptied();  // throws FatalError when the earlier file could not be emptied
  void finish();              // everything written, on the disk, closed
  void abandon();             // replace_at_end: the temporary file closed and removed
  [[noreturn]] void write_failed();

  std::string name_;     // as asked for, for messages
  std::string target_;   // the name on disk
  std::string written_;  // the file being written (temporary or target)
  Mode mode_;
  platform::OutputHandle file_;
  std::string buffer_;
  std::uint64_t whole_size_ = 0;  // bytes written so far, whole lines
  bool committed_ = false;
  std::thread emptying_;  // in_place: the earlier file being emptied
  bool emptied_ = true;
  std::string emptying_failure_;
};

// Commits several outputs of one run so that they are replaced together: every
// one is written in full and put on the disk, and every earlier file is found
// replaceable (not a folder; on Windows not read-only, not held open by a
// spreadsheet), before any earlier file is replaced, so a fault on the way
// leaves all the earlier files untouched. Only a file that some other program
// takes hold of between that check and its move can still be refused after
// the files before it have been replaced: the rest are then left, with the
// journal of the set, for the next run to move (output_set.h), and the error
// says so. A run killed between two moves leaves the same.
void commit_together(std::initializer_list<OutputFile*> files);
void commit_together(std::span<OutputFile* const> files);

// Writes `bytes` as the file `name` (which may lie in a subfolder), replacing
// an earlier file of that name only once the whole new one is on the disk.
// Throws FatalError naming the file.
void write_file_durably(std::string_view name, std::string_view bytes);

// Copies the file `source` byte for byte to `target` (which may lie in a
// subfolder) in the same way, a block at a time, so that a large file costs
// no more memory than a small one. Throws FatalError naming the file at fault.
void copy_file_durably(const std::string& source, std::string_view target);

}  // namespace herd
