// A data file whose lines end in a carriage return alone (the "Macintosh"
// text of some spreadsheets), in the whole file or from some line on, reads,
// line feed by line feed, as long lines: the line holds carriage returns
// followed by more text, and the records inside it are lost. The line is
// read as always, and one notice on the error stream names the file and the
// first such line and says how to save the file, so that records are never
// lost in silence.
#pragma once

#include <string>
#include <string_view>

#include "common/code_page_text.h"
#include "common/console.h"

namespace herd {

// True for a line that holds a carriage return followed by more of the line
// (carriage returns at its end alone are data past the layout, as before).
inline bool ends_lines_with_cr_alone(std::string_view line) {
  std::size_t cr = line.find('\r');
  return cr != std::string_view::npos && line.find_first_not_of('\r', cr) != std::string_view::npos;
}

// The notice for such a file; `what` names its records ("animales", "partos").
// `line` is the first line with a carriage return alone.
inline void notice_cr_only_lines(Console& console, const std::string& file_name, std::string_view what, long line = 1) {
  const std::string from = line == 1 ? std::string() : " a partir de la línea "_cp + std::to_string(line);
  const std::string read_as = line == 1 ? "se lee como una sola línea, y se toma un único registro en lugar de"_cp
                                        : "esas líneas se leen como una sola, y se toma un único registro en lugar de"_cp;
  console.notice("Aviso: las líneas del fichero "_cp + file_name + from +
                 " terminan solo con un retorno de carro (CR, el texto \"Macintosh\" de algunas hojas de"
                 " cálculo), no con CR LF: "_cp +
                 read_as + " todos sus " + std::string(what) +
                 ". Ábralo con el Bloc de notas, guárdelo (\"Guardar como\") con el mismo nombre y la codificación"_cp
                 " \"ANSI\", que termina cada línea con CR LF, y vuelva a ejecutar el programa."_cp);
}

// Checks every line of one file and gives the notice once, at the first
// line with a carriage return alone.
class CrAloneLines {
 public:
  void check(std::string_view line, long line_number, Console& console, const std::string& file_name,
             std::string_view what) {
    if (noticed_ || line.find('\r') == std::string_view::npos || !ends_lines_with_cr_alone(line)) return;
    noticed_ = true;
    notice_cr_only_lines(console, file_name, what, line_number);
  }

 private:
  bool noticed_ = false;
};

}  // namespace herd
