/*
 * Runs one keyboard session from start to finish: genea.dat is read into a table, cut down to
 * kRoom animals when it holds more, and turned into a relationship matrix that the menu then works
 * with. The order matters, since the matrix is built from the table already cut. A notice string
 * travels from the loading step to the top of genea.res and stays empty when nothing was cut.
 */
#include "apareamientos/apareamientos.h"

#include <array>
#include <string>
#include <string_view>

#include "apareamientos/chosen_animals.h"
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

// The notice as the first line of genea.res: "AVISO: genea.dat tiene ...".
std::string report_heading(const std::string& notice) { return "AVISO" + notice.substr(std::string_view("Aviso").size()); }

// The whole genea.dat, or the animals chosen of a longer one, with the
// notice that says so (on the error stream now, and for genea.res).
kinship::AnimalTable load_chosen_animals(herd::InputFile& file, herd::Console& console, std::string& notice) {
  kinship::AnimalTable whole = kinship::load_animal_table(file, console);
  // A herd of exactly kRoom animals still passes whole; the notice is then left empty, which run
  // takes to mean that no heading is due.
  if (static_cast<std::size_t>(whole.animal_count()) <= kRoom) return whole;
  ChosenAnimals chosen = choose_animals(whole, kRoom);
  notice = chosen_animals_notice(chosen, kRoom);
  console.notice(notice);
  return chosen_table(whole, chosen.rows);
}

}  // namespace

void run(herd::Console& console) {
  console.say(kBanner);

  herd::InputFile pedigree("GENEA.DAT");
  std::string notice;
  kinship::AnimalTable table = load_chosen_animals(pedigree, console, notice);
  console.say(kSeparator);
  console.line(herd::FreeLine().text("Numero de animales = ").integer(table.animal_count()));
  console.say("Calculando..........................");

  kinship::RelationshipMatrix matrix(table);
  console.say(" ");

  herd::OutputFile results("genea.res", herd::OutputFile::Mode::in_place);
  if (!notice.empty()) results.write_line(report_heading(notice));
  console.say({kSeparator, " ", " "});

  // Table, matrix and results are declared before the session and so outlive it, locals being
  // destroyed in reverse order.
  Session session(table, matrix, console, results);
  run_menu(session);
  // Reached only when the menu returns normally; an exception from it leaves run without this
  // commit.
  results.commit();
  console.say({"******************* ", "FIN ", "******************* "});
}

}  // namespace apareamientos
