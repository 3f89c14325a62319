// Loading the coded pedigree genea.dat whole, as the programs that read it
// see it: every record in file order (at most kMostAnimals; more is a
// fatal error), numbered as rows from 1, with every sire and dam code turned
// into the row of the animal with that code.
//
// Of two records with the same code the last one is taken. Codes of 0 or
// below never name an animal, not even one whose own code is that number. A
// code that names no loaded animal (an animal left out of the file, a
// negative code, one beyond the file) becomes 0, unknown. With codes 1..N in file order, as the
// recoding writes them, every row equals the code.
#pragma once

#include <vector>

#include "pedigree/coded_pedigree_record.h"
#include "pedigree/longest_list.h"
#include "common/console.h"
#include "common/input_file.h"

namespace pedigree {

// rows[0] is an empty record; rows[1..N] hold the animals, `sire` and `dam`
// as rows. One notice goes to the error stream when parent codes name no
// loaded animal.
std::vector<CodedPedigreeRecord> load_coded_pedigree(herd::InputFile& file, herd::Console& console);

// The resolution step alone, on rows laid out as above; returns how many
// non-zero parent codes named no loaded animal.
int resolve_parent_codes(std::vector<CodedPedigreeRecord>& rows);

}  // namespace pedigree
