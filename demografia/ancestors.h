// The effective number of ancestors fa: the fewest ancestors, equally
// represented, that would explain the genes of the reference population R as
// well as the ancestors that carry the most of them (Boichard, Maignel and
// Verrier 1997). Unlike fe it sees a bottleneck: a few recent ancestors can
// carry most of the founders' genes.
//
// Candidates are every animal and every phantom: the unknown parent in each
// slot of an animal with one known parent, a founder of its own.
//
// Gene flow with chosen ancestors S: every animal of R starts with weight
// 1/n; from the last row to the first, each animal's total is its start plus
// what it receives; a founder keeps its total, an animal in S keeps what it
// receives and passes on only its start, any other passes its total, half to
// each parent slot. The raw contribution q(k) is the total of a founder
// (phantoms included), else what k received, its own start left out.
//
// b(k), the part of k's genes that come from S: b(x) = sum over its two slots
// of 1/2 x (1 if the parent in the slot is in S, else b(parent)); 0 for
// founders and phantoms.
//
// Ancestors are chosen one at a time, the largest marginal contribution
// p(k) = q(k) (1 - b(k)) of an unchosen candidate first; p within 1e-12
// (relative) of the largest are tied, and of tied candidates the animal of
// lowest row is taken, then phantoms by their animal's row, sire slot first.
// The choosing ends when the largest p is at most 1e-12; the chosen p add up
// to 1, and fa = 1 / sum of p^2. Each choice costs one pass up and one down.
#pragma once

#include <optional>
#include <vector>

#include "kinship/animal_table.h"

namespace demografia {

struct Ancestor {
  enum class Kind { animal, unknown_sire, unknown_dam };
  Kind kind = Kind::animal;
  int row = 0;  // the animal, or the animal whose parent the phantom stands for

  friend bool operator==(const Ancestor&, const Ancestor&) = default;
};

struct ChosenAncestor {
  Ancestor ancestor;
  double raw = 0.0;        // q with S empty
  double marginal = 0.0;   // p when it was chosen
  double cumulated = 0.0;  // the sum of p up to it
};

struct AncestorFigures {
  std::vector<ChosenAncestor> chosen;      // in the order chosen
  std::optional<double> effective_number;  // fa; none when nothing was chosen
  std::optional<int> explaining_half;      // fewest chosen whose p reach 0.5 (within 1e-12)
};

AncestorFigures effective_ancestors(const kinship::AnimalTable& pedigree, const std::vector<int>& reference);

}  // namespace demografia
