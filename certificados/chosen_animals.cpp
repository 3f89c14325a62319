/*
 * Fills the rows to certify, either by scanning the table for active animals or by taking them
 * from a staff list. Both ways return the same structure, and from_list records which one was
 * used.
 */
#include "certificados/chosen_animals.h"

#include <string>

#include "kinship/tattoo_index.h"
#include "lists/staff_list.h"

namespace certificados {

ChosenAnimals every_active_animal(const kinship::AnimalTable& table) {
  ChosenAnimals chosen;
  for (int row = 1; row <= table.animal_count(); ++row) {
    if (table[row].active()) chosen.rows.push_back(row);
  }
  return chosen;
}

ChosenAnimals listed_animals(const kinship::AnimalTable& table, herd::InputFile& list, herd::Console& console) {
  ChosenAnimals chosen;
  chosen.from_list = true;
  lists::ListRules rules;
  rules.fields = [](const lists::ListLine&) { return std::string(); };
  rules.animal = [](int) { return std::string(); };
  // Rows are added as the reader hands them over, with no test of active(), unlike the scan above.
  rules.use = [&](const lists::ListedAnimal& in) { chosen.rows.push_back(in.row); };
  chosen.unused =
      lists::read_staff_list(list, kinship::TattooIndex(table), table.animal_count(), console, rules).unused;
  return chosen;
}

std::string unused_notice(const UnusedLine& unused) { return lists::unused_notice(kListName, unused); }

}  // namespace certificados
