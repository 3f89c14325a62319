// Where the lines of a report go. A report is made of sections, each the lines
// that a pure function returns; the sink writes a section to the report file
// and, for the sections that the program also shows, the same lines on the
// screen once the file has them all.
//
//   herd::ReportSink report(infogen, console);
//   report.write(heading_lines());                 // the file only
//   report.write_and_show(summary_lines(counts));  // the file, then the screen
//
// Long sections (millions of rows) go a line at a time through write(line),
// from a herd::RecordWriter reused row after row.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/console.h"
#include "common/output_file.h"

namespace herd {

class ReportSink {
 public:
  ReportSink(OutputFile& file, Console& console) : file_(file), console_(console) {}

  void write(std::string_view line) { file_.write_line(line); }
  void write(const std::vector<std::string>& lines);
  void write_and_show(const std::vector<std::string>& lines);
  // Lines on the screen only (a dialogue, or figures shown apart).
  void show(const std::vector<std::string>& lines);
  // Makes everything written so far safe in the file (before a keyboard read).
  void flush() { file_.flush(); }

 private:
  OutputFile& file_;
  Console& console_;
};

}  // namespace herd
