// One certificate: the animal and its ancestors of the first three
// generations, as the mating program's table links them, with what each
// page and spreadsheet line shows of them.
//
// The ancestors are numbered as the boxes of the chart: 1 is the animal; the
// sire of position k is 2k and its dam 2k + 1. So 2 and 3 are the parents,
// 4 to 7 the grandparents (paternal grandsire, paternal granddam, maternal
// grandsire, maternal granddam) and 8 to 15 the great-grandparents in the same
// order. An unknown ancestor is row 0, and so are its own parents.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "certificados/birth_dates.h"
#include "kinship/animal_table.h"
#include "kinship/inbreeding.h"

namespace certificados {

inline constexpr int kPositions = 16;  // 1..15 used
inline constexpr int kGenerations = 3;

struct Certificate {
  std::array<int, kPositions> rows{};  // by position, 0 = unknown
};

Certificate certificate_of(const kinship::AnimalTable& table, int row);

// The first and last positions of generation g (1 parents, 2 grandparents, 3
// great-grandparents).
inline int first_position(int generation) { return 1 << generation; }
inline int last_position(int generation) { return (2 << generation) - 1; }

// How many ancestors of generation g are known, of 2^g.
int known_ancestors(const Certificate& certificate, int generation);
// That share as a percentage with a decimal comma: "100 %", "75 %", "12,5 %".
std::string completeness_text(const Certificate& certificate, int generation);

// What a box of the chart calls the ancestor at a position, 2 to 15:
// "Padre", "Abuela paterna", "Madre del abuelo materno".
std::string_view position_name(int position);

// The inbreeding coefficient as the mating program's pedigree chart prints
// it (F8.5), without blanks and with a decimal comma: "0,12500".
std::string coefficient_text(double inbreeding);

// "Macho", "Hembra", or "sin indicar" for a sex letter that is neither.
std::string_view sex_text(const kinship::Animal& animal);
// "Activo" or "No activo".
std::string_view status_text(const kinship::Animal& animal);

// What the page and the spreadsheet show of one animal, in Windows-1252.
struct AnimalFacts {
  std::string tattoo;  // trailing blanks left out
  std::string crotal;
  std::string birth;
  std::string inbreeding;
  std::string sex;
  std::string status;
};

AnimalFacts facts_of(const kinship::AnimalTable& table, const BirthDates& dates,
                     const kinship::Inbreeding& inbreeding, int row);

}  // namespace certificados
