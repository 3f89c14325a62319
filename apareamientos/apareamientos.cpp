/*
 * Runs a whole session in a fixed order: load the pedigree, compute the matrix from it, open the
 * results file, then hand all of them to the menu. Control stays in the menu until the user
 * leaves, and only then are the results committed.
 */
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
    "************************************", "*  CONTROL GENEALOGICO CERDALINA   *",
    "*                                  *", "*     ANALISIS APAREAMIENTOS       *",
    "*    ------------------------      *", "*     (Maximo 5.000 animales)      *",
    "************************************", "             [QUIRVALDOSA (DRUX,98)]",
    "                     (revisado-2010)",
};

}  // namespace

void run(herd::Console& console) {
  console.say(kBanner);

  herd::InputFile pedigree("GENEA.DAT");
  kinship::AnimalTable table = kinship::load_animal_table(pedigree, console);
  console.say(kSeparator);
  console.line(herd::FreeLine().text("Numero de animales = ").integer(table.animal_count()));
  console.say("Calculando..........................");

  kinship::RelationshipMatrix matrix(table);
  console.say(" ");

  // Opened after the matrix is built, so an exception while loading or computing leaves before
  // this file is opened.
  herd::OutputFile results("genea.res", herd::OutputFile::Mode::in_place);
  console.say({kSeparator, " ", " "});

  Session session(table, matrix, console, results);
  run_menu(session);
  // Reached by both ways out of the menu, option 9 and a 0 at an animal prompt.
  results.commit();
  console.say({"******************* ", "FIN ", "******************* "});
}

}  // namespace apareamientos
