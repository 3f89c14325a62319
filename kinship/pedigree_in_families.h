// The part of the herd-book that chosen animals rest on (pedigree_of_chosen.h)
// with its animals grouped by family: the animals joined to one another
// through parents and offspring. Animals of two families have no ancestor in
// common, so their relationship is 0 exactly, and the relationships within a
// family are those of the family's own pedigree: each family's animals take
// consecutive places, in the order they had, so that a relationship column
// (relationship_column.h) of one of them runs through its family only, by
// the same operations, in the same order, as through the whole part.
#pragma once

#include <vector>

#include "kinship/inbreeding.h"
#include "kinship/pedigree_of_chosen.h"

namespace kinship {

struct PedigreeInFamilies {
  std::vector<Parents> parents;   // by place, parents[0] unused; a parent's place is lower than its offspring's
  std::vector<double> mendelian;  // D by place
  std::vector<int> family_start;  // by place: the first place of its family
  std::vector<int> chosen_place;  // the place of each chosen animal, in the order given
};

// `mendelian` is D of the part's animals by their place in `part`.
PedigreeInFamilies in_families(const PedigreeOfChosen& part, const std::vector<double>& mendelian);

}  // namespace kinship
