// The animals of a pedigree list longer than the record limit that go on
// along the chain, and the notice that tells staff what was left out.
//
// The chosen ones are, in this order of need:
//   1. every active animal (status "1") and every known ancestor of one,
//      an ancestor being any animal whose tattoo equals a parent field in
//      all 11 characters (as recodifica matches parents; every animal that
//      bears a repeated tattoo counts);
//   2. while room remains, the other animals, the most recently born first
//      (equal birth days: the one earlier in the list first);
//   3. when the active animals and their ancestors alone do not fit: the
//      active animals (the most recently born first when even they do not
//      fit), then their ancestors nearest first (parents, then grandparents,
//      ...; within one generation in list order) while room remains.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "pedigree/text_pedigree_record.h"

namespace pedigree {

// The name of the file that lists the animals left out, in genea.txt's layout.
inline constexpr std::string_view kLeftOutFile = "genea_no_incluidos.txt";

struct DatedPedigreeRecord {
  TextPedigreeRecord record;
  std::int32_t day_number = 0;
};

struct KeptAnimals {
  std::vector<std::size_t> kept;      // positions in the list, ascending
  std::vector<std::size_t> left_out;  // positions in the list, ascending
  std::size_t listed = 0;
  std::size_t active = 0;     // kept active animals
  std::size_t ancestors = 0;  // kept ancestors of active animals that are not active
  std::size_t others = 0;
  std::size_t active_left_out = 0;  // active animals that did not fit at all
  // Parent fields of kept active animals and kept ancestors that name an
  // animal of the list none of whose bearers was kept.
  std::size_t links_cut = 0;
  // Kept active animals with at least one ancestor left out.
  std::size_t active_cut_short = 0;
};

// Chooses at most `room` animals of the list.
KeptAnimals choose_kept_animals(std::span<const DatedPedigreeRecord> animals, std::size_t room);

// The notice of the error stream (Windows-1252, one line) for a list of more
// animals than `room`: "Aviso: genea.txt tiene ...".
std::string kept_animals_notice(const KeptAnimals& kept, std::size_t room);

}  // namespace pedigree
