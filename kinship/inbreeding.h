// Inbreeding coefficients F(x) = a(x,x) - 1 of the additive relationship
// matrix in double precision, without building the matrix: the floor's second
// way to F beside the single-precision matrix (relationship_matrix.h), and the
// one that holds for a herd-book of any size.
//
// The matrix factors as A = L D L', where L(x,j) is the share of ancestor j's
// genes that x carries along all its paths (1/2 per generation) and D is the
// Mendelian sampling variance of each animal:
//   D(x) = 1/2 - (F(sire) + F(dam)) / 4, an unknown parent counting as F = -1
// (so 1 for a founder, 3/4 - F(parent)/4 with one known parent).
//
// Two exact ways to F(x) = a(sire,dam) / 2:
// - the ancestor sweep (Meuwissen and Luo), the programs' way: a(x,x) = sum
//   over x and its ancestors j of L(x,j)^2 D(j), the ancestors taken from the
//   highest row down (a heap keeps them in order); it costs the ancestors it
//   meets, for each animal: about 4 s for 999,999 generated animals;
// - the sire's relationship column, A e_s = L (D (L' e_s))
//   (relationship_column.h): one pass down through the sire's ancestors, one
//   pass up to his last mate, giving a(dam, sire) for every mate at once; it
//   costs the span of rows the passes go through, and checks the sweep.
#pragma once

#include <cstdint>
#include <vector>

#include "kinship/animal_table.h"

namespace kinship {

// The parents of one row as rows, 0 = unknown.
struct Parents {
  std::int32_t sire = 0;
  std::int32_t dam = 0;
};

struct Inbreeding {
  std::vector<double> coefficient;  // F, one per row, index 0 unused
  std::vector<double> mendelian;    // D, one per row, index 0 unused
};

// Which way F is computed: the programs' (the ancestor sweep), or one of the
// two for every animal (to check one against the other).
enum class InbreedingWay { cheaper, ancestor_sweep, relationship_column };

// rows[0] is unused; every known parent's row is lower than its offspring's.
// Rows are taken in order: an animal's F and D are ready before any later row
// reads them.
Inbreeding meuwissen_luo(const std::vector<Parents>& rows, InbreedingWay way = InbreedingWay::cheaper);

// The parents of the table's rows, a parent at or after its offspring's row
// taken as unknown (as the relationship matrix takes it off the diagonal).
std::vector<Parents> parents_of(const AnimalTable& table);

// F and D of the table's animals: meuwissen_luo(parents_of(table)).
Inbreeding meuwissen_luo(const AnimalTable& table);

}  // namespace kinship
