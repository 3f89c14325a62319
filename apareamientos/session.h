// What every menu option works with: the loaded table, its rows by tattoo and
// crotal, the matrix, the console, genea.res through its report sink, and the
// identification mode that the dialogues share.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kinship/animal_table.h"
#include "kinship/relationship_matrix.h"
#include "kinship/tattoo_index.h"
#include "common/console.h"
#include "common/free_line.h"
#include "common/output_file.h"
#include "common/report_sink.h"

namespace apareamientos {

using herd::free_text;
using herd::Lines;

// How an option ends: back to the menu, or the whole run ends (0 typed at an
// animal prompt).
enum class Outcome { back_to_menu, end_run };

struct Session {
  Session(const kinship::AnimalTable& t, const kinship::RelationshipMatrix& m, herd::Console& c,
          herd::OutputFile& results)
      : table(t), index(t), matrix(m), console(c), report(results, c) {}

  const kinship::AnimalTable& table;
  const kinship::TattooIndex index;
  const kinship::RelationshipMatrix& matrix;
  herd::Console& console;
  herd::ReportSink report;  // genea.res
  // 0 = by crotal, 1 = by tattoo; kept from one dialogue to the next.
  std::int32_t identification_mode = 0;

  // A line on the screen / in genea.res.
  void show(std::string_view line) { console.line(line); }
  void show(const herd::FreeLine& line) { console.line(line.str()); }
  void write(std::string_view line) { report.write(line); }
  void write(const herd::FreeLine& line) { report.write(line.str()); }
  void write(const Lines& lines) { report.write(lines); }

  // Keyboard reads; genea.res is flushed first so that everything written so
  // far stays in the file whatever happens next.
  void read_number(std::int32_t& value) {
    report.flush();
    console.read_whole_number(value);
  }
  std::string read_reply() {
    report.flush();
    return console.read_reply();
  }
};

}  // namespace apareamientos
