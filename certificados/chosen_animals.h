// Which animals get a certificate.
//
// Without certificados.txt: every active animal of genea.dat, in code order.
// With certificados.txt (found whatever its letter case): the animals whose
// tattoos it lists, one a line as in every staff list (lists/list_line.h; what
// follows the tattoo is passed over, so the plan's cubriciones.txt serves
// too), in the order of the list, active or not. A blank line is passed over;
// a line that is not used (lists/staff_list.h: a line of headings, a tattoo
// that is not in genea.dat, one listed again) gets no certificate and is
// reported with its line. Of two animals with one tattoo the later one is
// taken, as at every prompt.
#pragma once

#include <string>
#include <vector>

#include "common/console.h"
#include "common/input_file.h"
#include "kinship/animal_table.h"
#include "lists/unused_line.h"

namespace certificados {

inline constexpr const char* kListName = "certificados.txt";

using lists::UnusedLine;

struct ChosenAnimals {
  bool from_list = false;
  std::vector<int> rows;           // rows of the table, in certificate order
  std::vector<UnusedLine> unused;  // in line order
};

ChosenAnimals every_active_animal(const kinship::AnimalTable& table);
ChosenAnimals listed_animals(const kinship::AnimalTable& table, herd::InputFile& list, herd::Console& console);

// The screen line for a line of certificados.txt that is not used.
std::string unused_notice(const UnusedLine& unused);

}  // namespace certificados
