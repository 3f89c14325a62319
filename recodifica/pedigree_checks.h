// The checks of the sorted pedigree. Animals are numbered from 0 here (the
// animal's code less one); every list comes in the order of the pedigree.
// Identifiers are compared over all their 11 characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "recodifica/animals.h"

namespace recodifica {

// For each animal, whether it was born on or before an animal whose tattoo
// is its sire or its dam field (itself included). `day_numbers` holds each
// animal's birth day number.
std::vector<bool> find_born_before_parent(const Animals& animals, const std::vector<std::int32_t>& day_numbers);

// A known tattoo that is the sire field of animal `sire_of` and the dam field
// of animal `dam_of` (the same animal when both its fields hold it).
struct SireAndDam {
  std::size_t sire_of = 0;
  std::size_t dam_of = 0;
};

// Every such pair, ordered by sire_of, then dam_of. Pairs are handed over one
// by one: with blank parent fields every animal's sire meets every animal's
// dam, and a full pedigree gives 25 million pairs.
void for_each_sire_and_dam_pair(const Animals& animals, const std::function<void(const SireAndDam&)>& visit);
// The same, but of the pairs of one tattoo only the first `per_tattoo` are
// handed over, so that the time and the report stay linear in the animals;
// returns how many pairs were not handed over.
std::size_t for_each_sire_and_dam_pair(const Animals& animals, std::size_t per_tattoo,
                                       const std::function<void(const SireAndDam&)>& visit);
// Every animal of such a pair (the same set the pairs name), in linear time.
std::vector<bool> find_sire_and_dam_animals(const Animals& animals);
// The same pairs as a list.
std::vector<SireAndDam> find_sire_and_dam_pairs(const Animals& animals);

// Every animal whose tattoo some other animal also has.
std::vector<std::size_t> find_repeated_tattoos(const Animals& animals);

}  // namespace recodifica
