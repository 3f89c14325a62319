// Which animals get a certificate.
//
// Without certificados.txt: every active animal of genea.dat, in code order.
// With certificados.txt (found whatever its letter case): the animals whose
// tattoos it lists, one a line in columns 1-11 (A11), in the order of the
// list. A blank line is passed over; a tattoo that is not in genea.dat, and
// one listed again, get no certificate and are reported with their line. Of
// two animals with one tattoo the later one is taken, as at every prompt.
#pragma once

#include <string>
#include <vector>

#include "common/console.h"
#include "common/input_file.h"
#include "kinship/animal_table.h"

namespace certificados {

inline constexpr const char* kListName = "certificados.txt";

struct UnusedLine {
  long line = 0;
  std::string tattoo;  // 11 characters, as written
  std::string reason;
};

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
