// A data file whose lines end in a carriage return alone (the "Macintosh"
// text of some spreadsheets) reads, line feed by line feed, as one long
// line, and so as a single record: its first line holds carriage returns
// followed by more text. The record is read as always, and one notice on the
// error stream says what happened and how to save the file, so that it is
// never one silent record.
#pragma once

#include <string>
#include <string_view>

#include "common/code_page_text.h"
#include "common/console.h"

namespace herd {

// True for the first line of a file whose lines end in CR alone: a carriage
// return followed by more of the line (carriage returns at its end alone are
// data past the layout, as before).
inline bool ends_lines_with_cr_alone(std::string_view first_line) {
  std::size_t cr = first_line.find('\r');
  return cr != std::string_view::npos && first_line.find_first_not_of('\r', cr) != std::string_view::npos;
}

// The notice for such a file; `what` names its records ("animales", "partos").
inline void notice_cr_only_lines(Console& console, const std::string& file_name, std::string_view what) {
  console.notice("Aviso: las líneas del fichero "_cp + file_name +
                 " terminan solo con un retorno de carro (CR, el texto \"Macintosh\" de algunas hojas de"
                 " cálculo), no con CR LF: se lee como una sola línea, y se toma un único registro en lugar de"_cp
                 " todos sus " +
                 std::string(what) +
                 ". Ábralo con el Bloc de notas, guárdelo (\"Guardar como\") con el mismo nombre y la codificación"_cp
                 " \"ANSI\", que termina cada línea con CR LF, y vuelva a ejecutar el programa."_cp);
}

}  // namespace herd
