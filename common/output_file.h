// An output file of text lines, each ended with CR LF, written in binary mode.
//
// replace_at_end: the lines go to a temporary file in the same folder that
// commit() moves over the target; without commit() (a fatal error) the
// temporary file is removed and an earlier file of that name stays untouched.
// in_place: the target is created or emptied at once and written as the
// program goes; flush() makes what was written safe before a keyboard read.
//
// The target name is matched without regard to letter case: an existing file
// whose name differs only in case is replaced under its own name. A file that
// cannot be created or written throws FatalError.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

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
  void flush();
  // Closes the file; replace_at_end moves it into place. Nothing may be
  // written afterwards.
  void commit();

  const std::string& name() const { return name_; }

 private:
  void write_buffer();
  [[noreturn]] void write_failed();

  std::string name_;         // as asked for, for messages
  std::string target_;       // the name on disk
  std::string written_;      // the file being written (temporary or target)
  Mode mode_;
  std::FILE* file_ = nullptr;
  std::string buffer_;
  bool committed_ = false;
};

}  // namespace herd
