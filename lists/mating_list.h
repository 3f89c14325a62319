// cubriciones.txt, the list of the season's plan, in one place for the
// program that writes it (contribuciones, from its optimum contributions) and
// the one that reads it (cubriciones), and for staff who write or edit it by
// hand.
//
// One line per animal: the tattoo, then one whole number, for a sow the
// matings to plan and for a boar the most sows he may serve (whether a line
// is a sow or a boar comes from genea.dat); 0 leaves the animal out.
//
// Written: each sow with litters and then each boar with litters, in code
// order, the tattoo in columns 1-11 and the number right-aligned in columns
// 16-19, (A11,4X,I4); a number of more than four digits takes the columns it
// needs from column 16 on, so that no number is ever lost to asterisks.
// Read: as every staff list (list_line.h), the number wherever it stands
// after the tattoo; a line with more than the number is not used.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "lists/list_line.h"
#include "lists/list_numbers.h"

namespace lists {

inline constexpr const char* kMatingListName = "cubriciones.txt";

// One line as contribuciones writes it (without its line end); `number` is 0
// or more.
std::string mating_list_line(std::string_view tattoo, std::int32_t number);

// The number of a line as cubriciones reads it, or the reason it does not read.
WholeNumber mating_list_number(const ListLine& line);

// True when every line of `bytes` is a line mating_list_line() writes, each
// ended by CR LF: a list contribuciones made, not one made or edited by hand.
bool written_by_the_plan(std::string_view bytes);

}  // namespace lists
