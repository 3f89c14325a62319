/*
 * Answers a command line that has arguments with console lines, and its result tells the caller
 * whether to go on. Only argv[1] picks between version and usage; later arguments change nothing.
 */
#include "common/program_arguments.h"

#include <string>
#include <string_view>

#include "common/code_page_text.h"
#include "common/guide_name.h"
#include "common/version.h"

namespace herd {
namespace {

// The program's name as the breeder types it: argv[0] without its folder and
// without ".exe".
std::string program_name(int argc, const char* const* argv) {
  if (argc < 1 || argv[0] == nullptr || argv[0][0] == '\0') return "programa";
  std::string name = argv[0];
  // Both separators count on every system, so a backslash within a POSIX file name also cuts it.
  std::size_t slash = name.find_last_of("/\\");
  if (slash != std::string::npos) name.erase(0, slash + 1);
  // The lowered copy replaces the name only when it ends in ".exe": C:\herd\ORDENA.EXE gives
  // ordena, while Ordena keeps its capital.
  std::string lower = name;
  for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  // On Windows, where letter case does not count, ORDENA.EXE is ordena.
  if (lower.size() > 4 && lower.compare(lower.size() - 4, 4, ".exe") == 0) name = lower.substr(0, lower.size() - 4);
  return name;
}

}  // namespace

bool answer_arguments(int argc, const char* const* argv, Console& console) {
  if (argc <= 1) return false;
  const std::string name = program_name(argc, argv);
  if (std::string_view(argv[1]) == "--version") {
    console.line(name + ", versión "_cp + kSuiteVersion);
    return true;
  }
  console.line(name + " no lleva argumentos.");
  console.line("Se pone en marcha sin ellos, en la carpeta que guarda los ficheros de datos,");
  console.line("y lee y escribe los ficheros de esa carpeta.");
  console.line("Uso:");
  console.line("  " + name + "             hace su trabajo en la carpeta actual");
  console.line("  " + name + " --version   muestra la versión"_cp);
  // The guide's name opens the sentence, so its first character is overwritten; this suits only a
  // name beginning with that letter.
  std::string guide = kGuideAsStaffHaveIt;
  guide[0] = 'L';
  console.line(guide + " explica qué lee y qué escribe."_cp);
  return true;
}

}  // namespace herd
