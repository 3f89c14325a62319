// What every menu option works with: the loaded table and matrix, the console,
// the open genea.res, and the identification mode that the dialogues share.
#pragma once

#include <cstdint>
#include <string>

#include "animal_table.h"
#include "console.h"
#include "free_line.h"
#include "output_file.h"
#include "relationship_matrix.h"

namespace apareamientos {

// How an option ends: back to the menu, or the whole run ends (0 typed at an
// animal prompt).
enum class Outcome { back_to_menu, end_run };

struct Session {
  Session(const AnimalTable& t, const RelationshipMatrix& m, herd::Console& c, herd::OutputFile& r)
      : table(t), matrix(m), console(c), results(r) {}

  const AnimalTable& table;
  const RelationshipMatrix& matrix;
  herd::Console& console;
  herd::OutputFile& results;  // genea.res
  // 0 = by crotal, 1 = by tattoo; kept from one dialogue to the next.
  std::int32_t identification_mode = 0;

  // A line on the screen / in genea.res.
  void show(const herd::FreeLine& line) { console.line(line.str()); }
  void write(const herd::FreeLine& line) { results.write_line(line.str()); }
  void write(const std::string& fixed_line) { results.write_line(fixed_line); }

  // Keyboard reads; genea.res is flushed first so that everything written so
  // far stays in the file whatever happens next.
  void read_number(std::int32_t& value) {
    results.flush();
    console.read_whole_number(value);
  }
  std::string read_reply() {
    results.flush();
    return console.read_reply();
  }
};

// A free-form line of one text.
inline herd::FreeLine free_text(std::string_view text) { return herd::FreeLine().text(text); }

}  // namespace apareamientos
