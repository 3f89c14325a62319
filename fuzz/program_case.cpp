/*
 * Turns one fuzz input into a working folder, runs the program there on string streams, then
 * judges the run by the files it leaves. The split comes first and decides the input's spelling,
 * the keyboard text and whether old outputs are laid down. Those same values are kept for the
 * checks afterwards, which compare the folder with what was put in it, not with expected results.
 */
#include "fuzz/program_case.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <string_view>

#include "common/fatal_error.h"
#include "fuzz/fuzz_check.h"
#include "tests/support/scratch_folder.h"

namespace herd_fuzz {
namespace {

// Ends in CR LF so that an earlier output the program never touches still passes the whole-line
// check.
constexpr std::string_view kEarlierContents = "earlier results\r\n";

struct Case {
  bool other_case = false;
  bool earlier_outputs = false;
  std::string keyboard;
  std::string input;
};

Case split(const std::uint8_t* data, std::size_t size) {
  Case c;
  // Too short for the three header bytes: the run still takes place, with no keyboard input and an
  // empty input file.
  if (size < 3) return c;
  c.other_case = (data[0] & 1) != 0;
  c.earlier_outputs = (data[0] & 2) != 0;
  // Bytes 5 and 1 give 5 + 256 = 261; with only 10 bytes left this is cut to 10, and the input
  // file is empty.
  std::size_t keyboard_length = data[1] | static_cast<std::size_t>(data[2]) << 8;
  std::string_view rest(reinterpret_cast<const char*>(data + 3), size - 3);
  if (keyboard_length > rest.size()) keyboard_length = rest.size();
  c.keyboard = std::string(rest.substr(0, keyboard_length));
  c.input = std::string(rest.substr(keyboard_length));
  return c;
}

void fault(const char* what, const std::string& detail) { check_failed(what, detail); }

// "genea.txt" -> "GENEA.TXT", "GENEA.DAT" -> "genea.dat".
std::string in_other_case(std::string name) {
  for (char& c : name) {
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
    else if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  }
  return name;
}

bool is_temporary(const std::string& name) {
  // The length test leaves out a file named just ".tmp"; ".a.tmp" counts.
  return name.size() > 4 && name.front() == '.' && name.compare(name.size() - 4, 4, ".tmp") == 0;
}

}  // namespace

void run_program_case(const ProgramUnderTest& program, const std::uint8_t* data, std::size_t size) {
  Case c = split(data, size);
  herd::testing::ScratchFolder folder;
  std::string input_name = c.other_case ? in_other_case(program.input_name) : program.input_name;
  if (!input_name.empty()) folder.write(input_name, c.input);
  if (c.earlier_outputs) {
    for (const std::string& name : program.outputs) folder.write(name, kEarlierContents);
  }

  std::istringstream keyboard(c.keyboard);
  std::ostringstream screen, errors;
  herd::Console console(keyboard, screen, errors);
  bool fatal = false;
  try {
    program.run(console);
  } catch (const herd::FatalError& error) {
    // A fatal error is an accepted ending, so the folder is checked after it too.
    fatal = true;
    if (std::string_view(error.what()).empty()) fault("fatal error without a message", "");
  }

  std::map<std::string, std::string> files = folder.files();
  for (const auto& [name, contents] : files) {
    if (is_temporary(name)) fault("temporary file left behind", name);
    // The input holds arbitrary bytes, so it is compared whole and skips the line-ending check
    // below.
    if (!input_name.empty() && name == input_name) {
      if (contents != c.input) fault("input file changed", name);
      continue;
    }
    // The size test must come before compare: for one byte, size() - 2 wraps round and compare
    // would throw std::out_of_range.
    bool whole_lines =
        contents.empty() || (contents.size() >= 2 && contents.compare(contents.size() - 2, 2, "\r\n") == 0);
    if (!whole_lines) fault("output file does not end with a whole line", name);
  }
  if (fatal && c.earlier_outputs && program.outputs_replaced_at_end) {
    for (const std::string& name : program.outputs) {
      if (std::find(program.written_when_refused.begin(), program.written_when_refused.end(), name) !=
          program.written_when_refused.end()) {
        continue;
      }
      // A missing file fails as well: the earlier version was written before the run, so its
      // absence means it was lost.
      auto it = files.find(name);
      // recodifica's stop on an unsorted list empties both outputs on purpose.
      bool kept = it != files.end() && (it->second == kEarlierContents || it->second.empty());
      if (!kept) fault("earlier output replaced after a fatal error", name);
    }
  }
}

}  // namespace herd_fuzz
