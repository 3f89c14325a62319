// The animals the mating program works with when genea.dat holds more than
// its relationship matrix takes (kRoom, 5000), and the notice that tells
// staff what was left out. The rest of the suite reads the whole genea.dat.
//
// The chosen ones are, in this order of need:
//   1. every active animal (status 1) and every known ancestor of one, the
//      ancestors as genea.dat's parent codes name them;
//   2. while room remains, the other animals, the most recently born first
//      (the last in genea.dat, which is in order of birth);
//   3. when the active animals and their ancestors alone do not fit: the
//      active animals (the most recently born first when even they do not
//      fit), then their ancestors nearest first (parents, then grandparents,
//      ...; within one generation in file order) while room remains.
// The animals that bear one tattoo are kept or left out together: they take
// their places as one, and one that would not fit whole is passed over.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "kinship/animal_table.h"

namespace apareamientos {

inline constexpr std::size_t kRoom = 5000;

struct ChosenAnimals {
  std::vector<int> rows;  // rows of the whole table, ascending
  std::size_t listed = 0;
  std::size_t active = 0;     // kept active animals
  std::size_t ancestors = 0;  // kept ancestors of active animals that are not active
  std::size_t others = 0;
  std::size_t active_left_out = 0;
  // Parent codes of kept active animals and kept ancestors that name an
  // animal left out.
  std::size_t links_cut = 0;
  // Kept active animals with at least one ancestor left out.
  std::size_t active_cut_short = 0;
  // Animals that share their tattoo with another: kept, left out.
  std::size_t shared_tattoo_kept = 0;
  std::size_t shared_tattoo_left_out = 0;
};

// Chooses at most `room` animals of the table.
ChosenAnimals choose_animals(const kinship::AnimalTable& whole, std::size_t room);

// The chosen rows as a table of their own, in file order, parents renumbered
// (a parent left out becomes unknown); each animal keeps genea.dat's code.
kinship::AnimalTable chosen_table(const kinship::AnimalTable& whole, const std::vector<int>& rows);

// The notice (Windows-1252, one line) for a genea.dat of more animals than
// `room`: "Aviso: genea.dat tiene ...".
std::string chosen_animals_notice(const ChosenAnimals& chosen, std::size_t room);

}  // namespace apareamientos
