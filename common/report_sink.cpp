/*
 * Passes report lines in order to the report file, the console or both, the file receiving the
 * whole section first.
 */
#include "common/report_sink.h"

namespace herd {

void ReportSink::write(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) file_.write_line(line);
}

void ReportSink::write_and_show(const std::vector<std::string>& lines) {
  write(lines);
  show(lines);
}

void ReportSink::show(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) console_.line(line);
}

}  // namespace herd
