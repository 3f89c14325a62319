/*
 * Stops a menu step before it runs when the file its first program reads first is there but blank,
 * and tells the user what to fill in. The inputs of later programs in the step are not looked at.
 */
#include "libro/empty_inputs.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "common/code_page_text.h"
#include "common/guide_name.h"
#include "common/file_names.h"
#include "libro/suite_programs.h"

namespace libro {
namespace {

std::string_view first_input_of(std::string_view program) { return suite_program(program).first_input; }

// A regular file that holds no byte but blanks and line ends.
bool is_empty_file(std::string_view name) {
  std::string on_disk = herd::resolve_file_name(name);
  std::error_code error;
  // A missing file, a folder or a failed query is not "empty": the step is not refused here on
  // that account.
  if (!std::filesystem::is_regular_file(on_disk, error)) return false;
  std::ifstream file(on_disk, std::ios::binary);
  char byte;
  // The first byte of real data ends the reading, however long the file; a file of zero bytes
  // never enters the loop and counts as empty.
  while (file.get(byte)) {
    if (byte != ' ' && byte != '\r' && byte != '\n' && byte != '\t') return false;
  }
  return true;
}

// Changes A to Z only; what_to_do_first compares with a lower-case name and depends on it.
std::string lower_case(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::string what_to_do_first(const std::string& file) {
  if (file == "genea.dat") {
    return "genea.dat lo escribe recodifica: elija antes la opción 1 con un genea.txt que tenga animales"_cp;
  }
  return "escriba en " + file + " sus datos (" + herd::kGuideAsStaffHaveIt + " dice cómo)"_cp;
}

}  // namespace

bool refuse_empty_first_input(herd::Console& console, std::span<const std::string_view> programs) {
  if (programs.empty()) return false;
  const std::string file = lower_case(first_input_of(programs.front()));
  // A program without a first input has an empty name here and is not refused.
  if (file.empty() || !is_empty_file(file)) return false;
  console.say(">> " + file + " está vacío: no tiene ningún dato. No se ejecuta "_cp + std::string(programs.front()) +
              "; " + what_to_do_first(file) + ".");
  return true;
}

}  // namespace libro
