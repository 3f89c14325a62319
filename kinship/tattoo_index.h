// The rows of the animal table by tattoo and by crotal: what a keyboard
// reply or a line of a staff list names, found without a pass over the whole
// table.
//
// Identifiers are compared byte for byte over their full width (11
// characters for a tattoo, 6 for a crotal), blanks and letter case included.
// Two rows may share a tattoo (genea.dat edited by hand, a repeated tattoo
// recodifica reported) and several share a crotal; the rows of one
// identifier come in row order, so the later of two animals with one tattoo
// is the last of them, the one every prompt and list takes.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "kinship/animal_table.h"

namespace kinship {

class TattooIndex {
 public:
  // The table must outlive the index.
  explicit TattooIndex(const AnimalTable& table);

  // The rows whose tattoo is `tattoo` (11 characters), in row order.
  std::span<const int> rows_with_tattoo(std::string_view tattoo) const;
  // The rows whose crotal is `crotal` (6 characters), in row order.
  std::span<const int> rows_with_crotal(std::string_view crotal) const;
  // The last row with the tattoo, the one a prompt or a list takes; 0 for none.
  int row_of(std::string_view tattoo) const;

 private:
  const AnimalTable& table_;
  std::vector<int> by_tattoo_;  // rows ordered by tattoo, then row
  std::vector<int> by_crotal_;  // rows ordered by crotal, then row
};

}  // namespace kinship
