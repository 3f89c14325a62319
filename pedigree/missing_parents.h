// Parent fields of a pedigree list that name no animal of the list: most
// often a tattoo typed wrong (a letter in lower case, a digit changed). The
// recoding takes such a parent as unknown, as it takes the unknown marks;
// these are named so that staff can correct them. The unknown marks are
// "0" and a blank field.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pedigree/tattoo_key.h"

namespace pedigree {

// The three identifiers of one line of the list.
struct PedigreeNames {
  TattooKey tattoo;
  TattooKey sire;
  TattooKey dam;
};

bool is_unknown_mark(const TattooKey& parent);

struct MissingParent {
  std::size_t position = 0;  // of the offspring in the list, from 0 (its line less one)
  bool sire = true;          // the sire field, else the dam field
};

// Every such field, in list order (a sire before a dam).
std::vector<MissingParent> find_missing_parents(std::span<const PedigreeNames> animals);

// The notices, one line each (Windows-1252): the first kNamedMissingParents
// fields one by one, with the offspring's line and tattoo, then one line
// counting the rest.
inline constexpr std::size_t kNamedMissingParents = 20;
std::vector<std::string> missing_parent_notices(std::string_view file_name, std::span<const PedigreeNames> animals,
                                                const std::vector<MissingParent>& missing);

}  // namespace pedigree
