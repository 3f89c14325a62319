// Whether cubriciones.txt still fits genea.dat: a list written before the
// pedigree was last made may be last season's, and a list that names some
// active sows (boars) leaves the others out of the plan. Both are said on
// the screen and in cubriciones.res, after the lines that are not used, the
// animals left out named by tattoo, in code order:
//
//   cubriciones.txt es anterior a genea.dat: puede ser la lista de otra
//   temporada; revísela.
//   cubriciones.txt no nombra 2 animales activos de genea.dat (no entran en el plan):
//   ES000000007 ES000000009
//
// (six tattoos a line). Nothing is said of a list that is current and names
// every active animal of the groups it names.
#pragma once

#include <string>
#include <vector>

#include "cubriciones/participants.h"
#include "kinship/animal_table.h"

namespace cubriciones {

// True when the list's file was last written before genea.dat's.
bool list_older_than_pedigree();

// The free-form lines that say so; none for a current list.
std::vector<std::string> list_currency_lines(const Participants& participants, const kinship::AnimalTable& table);

}  // namespace cubriciones
