// The pedigree as the demographic figures see it: one row per record of
// genea.dat, numbered from 1 in file order (at most herd::kMaxRecords rows).
//
// Parent codes are resolved to rows as the mating program resolves them: each
// code names the row of the loaded animal with that code (the last one when
// two share it); a code that names no loaded animal is unknown. On top of
// that, a parent counts as known only when its row is lower than its
// offspring's: a parent coded after its offspring is taken as unknown, so that
// every pass over the rows in order sees the parents before the offspring.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pedigree/coded_pedigree_file.h"
#include "common/console.h"
#include "common/input_file.h"
#include "kinship/inbreeding.h"

namespace demografia {

struct Animal {
  int sire = 0;  // row of the sire, 0 = unknown; always lower than the animal's row
  int dam = 0;   // row of the dam, 0 = unknown; always lower than the animal's row
  std::int32_t birth_year = 0;
  std::int32_t status = 0;  // 1 = active
  char sex = ' ';           // 'M' male, 'F' female, anything else not recorded
  std::string tattoo{};     // 11 characters as in genea.dat

  bool active() const { return status == 1; }
  bool both_parents_unknown() const { return sire == 0 && dam == 0; }
  bool one_parent_unknown() const { return (sire == 0) != (dam == 0); }
};

class Pedigree {
 public:
  Pedigree() : rows_(1) {}

  int animal_count() const { return static_cast<int>(rows_.size()) - 1; }
  // Row 1 to animal_count().
  const Animal& operator[](int row) const { return rows_[row]; }

  // Appends a row whose parents are already rows; a parent that is not lower
  // than the new row is taken as unknown. Returns how many parents were so
  // taken (0, 1 or 2).
  int add(Animal animal);

 private:
  std::vector<Animal> rows_;  // rows_[0] is unused
};

// The rows of the reference population: the active animals, or every animal
// when none is active.
std::vector<int> reference_population(const Pedigree& pedigree);

// The parents of every row, for the kinship floor's computations.
std::vector<kinship::Parents> parents_of(const Pedigree& pedigree);

// Reads genea.dat into a pedigree: the first herd::kMaxRecords records, with one
// notice on the error stream when more follow, one when parent codes name no
// loaded animal and one when parents are coded after their offspring.
Pedigree load_pedigree(herd::InputFile& file, herd::Console& console);

}  // namespace demografia
