// Who takes part in the season's plan, and with what number.
//
// Without cubriciones.txt: every active female is to be mated once and every
// active male may serve at most L = ceil(sows / boars) sows.
//
// With cubriciones.txt (found whatever its letter case): the animals it
// lists, one a line (lists/mating_list.h): the tattoo, then for a sow the
// matings to plan and for a boar the most sows he may serve. Whether a line
// is a sow or a boar comes from genea.dat. A number of 0 leaves the animal
// out without a word; a line that is not used (lists/staff_list.h: one that
// does not read, a negative number, a tattoo that is not an active female or
// male of genea.dat, one listed twice) is reported with its line. When no
// line names an active boar (sow),
// every active boar (sow) takes part with the numbers he would have without
// the list: a sow 1 mating, a boar L = ceil(matings asked / boars).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/input_file.h"
#include "kinship/animal_table.h"
#include "lists/mating_list.h"
#include "lists/unused_line.h"

namespace cubriciones {

inline constexpr const char* kListFileName = lists::kMatingListName;

struct Participant {
  int row = 0;              // row of genea.dat
  std::int32_t number = 0;  // matings (sow) or most sows (boar), at least 1
};

using lists::UnusedLine;

struct Participants {
  bool from_list = false;
  bool every_sow = false;            // with the list: every active sow, none being named
  bool every_boar = false;           // with the list: every active boar, none being named
  std::int32_t default_limit = 0;    // L, for every active boar
  std::vector<Participant> sows;     // in code order
  std::vector<Participant> boars;    // in code order
  std::vector<UnusedLine> unused;    // in line order
  std::vector<int> left_out;         // with the list: active animals it does not name, in code order
  bool older_than_pedigree = false;  // the list was written before genea.dat
};

Participants all_active(const kinship::AnimalTable& table);
Participants listed(const kinship::AnimalTable& table, herd::InputFile& list, herd::Console& console);

}  // namespace cubriciones
