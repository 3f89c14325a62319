/*
 * Shows the menu, reads an option number and passes it to the matching report, over and over until
 * the run ends. The reports that ask for an animal return their own outcome, which can stop the
 * loop; the others lead back to the menu. The session passes through every turn, so choices such
 * as the identification mode survive between options.
 */
#include "apareamientos/menu.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "apareamientos/options.h"
#include "common/code_page_text.h"

namespace apareamientos {

namespace {

constexpr std::array<std::string_view, 22> kMenu = {
    " OPCIONES:",
    " ",
    " (.) Coeficientes de consanguinidad: ",
    "      1 - Animales activos",
    "      2 - Todos los animales",
    "      3 - Medios por año de nacimiento"_cp,
    " ",
    " (.) Coeficientes de parentesco: ",
    "      4 - De un animal con el resto activos",
    "      5 - Entre dos animales",
    " ",
    " (.) Seleccion de apareamientos:",
    "      6 - Evaluacion apareamientos (segun parentesco)",
    "      7 - Apareamientos recomendados",
    " ",
    " (.) Carta genealogica: ",
    "      8 - De un animal",
    " ",
    " 9 - SALIR  ",
    " ",
    kSeparator,
    " ",
};

constexpr std::int32_t kLeave = 9;

// Options 4, 5 and 8 return directly because their dialogue can end the run; the cases that break
// fall through to back_to_menu.
Outcome carry_out(Session& session, std::int32_t option) {
  switch (option) {
    case 1:
      write_active_inbreeding(session);
      break;
    case 2:
      write_population_inbreeding(session);
      break;
    case 3:
      write_mean_inbreeding_by_year(session);
      break;
    case 4:
      return write_relationships_with_active(session);
    case 5:
      return write_relationship_between_two(session);
    case 6:
      write_mating_evaluation(session);
      break;
    case 7:
      write_recommended_matings(session);
      break;
    case 8:
      return write_pedigree_chart(session);
    default:
      break;  // any other number carries out nothing
  }
  return Outcome::back_to_menu;
}

}  // namespace

void run_menu(Session& session) {
  // Kept from one turn to the next: a reply that leaves it unread repeats the
  // last option.
  std::int32_t menu_option = 0;
  while (true) {
    for (std::string_view text : kMenu) session.show(free_text(text));
    session.show(free_text("  OPCION ?? "));
    session.read_number(menu_option);
    // Tested before the dispatch, where 9 would count as an unknown number and show the menu
    // again.
    if (menu_option == kLeave) return;
    session.show(free_text(" "));
    session.show(free_text(kSeparator));
    // A 0 typed at an animal prompt ends up here and leaves the menu just as option 9 does.
    if (carry_out(session, menu_option) == Outcome::end_run) return;
  }
}

}  // namespace apareamientos
