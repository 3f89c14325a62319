// The part of the herd-book that the relationships of some chosen animals
// rest on: the chosen animals and all their known ancestors. No other animal
// of the herd-book shares genes with them through the pedigree, so every
// relationship and inbreeding coefficient among them computed on this part
// is exactly the one of the whole herd-book.
//
// Its animals keep the order of their rows and are numbered from 1 (their
// place); parents are places too, 0 = unknown, always lower than the
// offspring's, as kinship::meuwissen_luo and kinship::RelationshipColumn want
// them.
#pragma once

#include <vector>

#include "kinship/animal_table.h"
#include "kinship/inbreeding.h"

namespace kinship {

struct PedigreeOfChosen {
  std::vector<int> rows;          // place -> row of the table, rows[0] unused
  std::vector<Parents> parents;   // by place, parents[0] unused
  std::vector<int> chosen_place;  // the place of each chosen animal, in the order given

  int animal_count() const { return static_cast<int>(rows.size()) - 1; }
};

// `rows` are rows of the table (1..animal_count), any order, repeats allowed.
// A parent at or after its offspring's row is taken as unknown.
PedigreeOfChosen pedigree_of_chosen(const AnimalTable& table, const std::vector<int>& rows);

}  // namespace kinship
