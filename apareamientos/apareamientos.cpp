#include "apareamientos/apareamientos.h"

#include <array>
#include <string_view>

#include "kinship/animal_table.h"
#include "common/free_line.h"
#include "common/input_file.h"
#include "apareamientos/menu.h"
#include "common/output_file.h"
#include "kinship/relationship_matrix.h"
#include "apareamientos/session.h"

namespace apareamientos {

namespace {

constexpr std::array<std::string_view, 9> kBanner = {
    "************************************",
    "*  CONTROL GENEALOGICO CERDALINA   *",
    "*                                  *",
    "*     ANALISIS APAREAMIENTOS       *",
    "*    ------------------------      *",
    "*     (Maximo 5.000 animales)      *",
    "************************************",
    "             [QUIRVALDOSA (DRUX,98)]",
    "                     (revisado-2010)",
};

void show(herd::Console& console, std::string_view text) { console.line(free_text(text)); }

void show_closing_lines(herd::Console& console) {
  show(console, "******************* ");
  show(console, "FIN ");
  show(console, "******************* ");
}

}  // namespace

void run(herd::Console& console) {
  for (std::string_view text : kBanner) show(console, text);

  herd::InputFile pedigree("GENEA.DAT");
  kinship::AnimalTable table = kinship::load_animal_table(pedigree, console);
  show(console, kSeparator);
  console.line(herd::FreeLine().text("Numero de animales = ").integer(table.animal_count()));
  show(console, "Calculando..........................");

  kinship::RelationshipMatrix matrix(table);
  show(console, " ");

  herd::OutputFile results("genea.res", herd::OutputFile::Mode::in_place);
  show(console, kSeparator);
  show(console, " ");
  show(console, " ");

  Session session(table, matrix, console, results);
  run_menu(session);
  results.commit();
  show_closing_lines(console);
}

}  // namespace apareamientos
