// The candidates of the season: the active animals of genea.dat of sex M
// (boars) or F (sows), in code order.
//
// Each sow may have at most 1 litter and each boar any number, unless
// contribuciones.txt (found whatever its letter case) says otherwise: one
// line per animal, as every staff list (lists/list_line.h): the tattoo, then
// the most litters (0 leaves the animal out) and, if wished, a merit (a real
// number, with a decimal point or comma; lists/list_numbers.h). An animal it
// does not name keeps its bound and has merit 0. A line that is not used
// (lists/staff_list.h: one that does not read, gives a negative number,
// names no active animal of sex M or F, or repeats an animal) is reported
// with its number; lines that are blank are passed over.
#pragma once

#include <string>
#include <vector>

#include "common/console.h"
#include "common/input_file.h"
#include "kinship/animal_table.h"
#include "lists/unused_line.h"

namespace contribuciones {

inline constexpr const char* kListFileName = "contribuciones.txt";

struct Candidate {
  int row = 0;          // row of genea.dat
  long long most = -1;  // the most litters; -1 for no bound
  double merit = 0.0;
};

using lists::UnusedLine;

struct Candidates {
  bool from_list = false;
  std::vector<Candidate> boars;    // code order
  std::vector<Candidate> sows;     // code order
  std::vector<UnusedLine> unused;  // line order
  // Some candidate has a merit other than 0.
  bool with_merits() const;
};

Candidates all_candidates(const kinship::AnimalTable& table);
// The candidates with the bounds and merits of contribuciones.txt.
Candidates listed_candidates(const kinship::AnimalTable& table, herd::InputFile& list, herd::Console& console);

}  // namespace contribuciones
