/*
 * Tells what a program wrote by comparing two looks at its outputs. The constructor takes the
 * first look, so the object must exist before the program starts; written_since() takes the
 * second. The names it returns go to files_with_line_counts, which reads each file whole to count
 * its lines.
 */
#include "libro/written_files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "common/code_page_text.h"
#include "common/file_names.h"

namespace libro {
namespace fs = std::filesystem;

namespace {

// Lines of a text file; a last line without a line feed counts too.
std::uintmax_t line_count(const std::string& name) {
  std::ifstream file(name, std::ios::binary);
  std::uintmax_t lines = 0;
  // Starting from a line feed makes an empty file count 0 lines; "a\nb" has one feed and ends in
  // 'b', so it counts 2.
  char last = '\n';
  char buffer[1 << 16];
  // The last, shorter block makes read() fail, but gcount() still tells its bytes.
  while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
    auto read = static_cast<std::size_t>(file.gcount());
    lines += static_cast<std::uintmax_t>(std::count(buffer, buffer + read, '\n'));
    last = buffer[read - 1];
  }
  return last == '\n' ? lines : lines + 1;
}

}  // namespace

OutputsBefore::OutputsBefore(std::span<const std::string_view> outputs) {
  for (std::string_view output : outputs) seen_.push_back(look_at(output));
}

OutputsBefore::Seen OutputsBefore::look_at(std::string_view output) {
  Seen seen;
  seen.output = output;
  std::string name = herd::resolve_file_name(output);
  std::error_code error;
  if (!fs::is_regular_file(name, error)) return seen;
  seen.size = fs::file_size(name, error);
  seen.changed = fs::last_write_time(name, error);
  seen.present = !error;
  return seen;
}

std::vector<std::string> OutputsBefore::written_since() const {
  std::vector<std::string> written;
  for (const Seen& before : seen_) {
    Seen after = look_at(before.output);
    if (!after.present) continue;
    // The time shows a file rewritten with the same size.
    if (!before.present || after.size != before.size || after.changed != before.changed) {
      written.push_back(herd::resolve_file_name(before.output));
    }
  }
  return written;
}

std::string files_with_line_counts(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) {
    if (!text.empty()) text += ", ";
    std::uintmax_t lines = line_count(name);
    text += name + " (" + std::to_string(lines) + (lines == 1 ? " línea)"_cp : " líneas)"_cp);
  }
  return text;
}

}  // namespace libro
