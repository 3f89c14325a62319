// Reads a pedigree from standard input, one animal a line as "sire dam
// status" (rows from 1, 0 = unknown), and prints the ancestor and coancestry
// figures with every digit, for brute_force_check.py to compare with its own.
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "demografia/ancestors.h"
#include "demografia/coancestry_increase.h"
#include "demografia/generations.h"
#include "demografia/reference_population.h"
#include "kinship/animal_table.h"
#include "kinship/inbreeding.h"
#include "pedigree/coded_pedigree_file.h"

namespace {

// Prints "none" for an undefined figure, so that it stays distinct from a real 0. Seventeen
// significant digits are enough to recover a double exactly.
void print(const char* name, std::optional<double> value) {
  if (value) {
    std::printf("%s %.17g\n", name, *value);
  } else {
    std::printf("%s none\n", name);
  }
}

}  // namespace

int main() {
  using namespace demografia;
  // Slot 0 is a filler, so a record's index equals its row number and 0 stays free to mean an
  // unknown parent.
  std::vector<pedigree::CodedPedigreeRecord> rows(1);
  int sire = 0, dam = 0, status = 0;
  // Reading stops at the first triple that is incomplete or not numeric, without an error; what
  // was read before it is still used.
  while (std::cin >> sire >> dam >> status) {
    pedigree::CodedPedigreeRecord record;
    record.code = static_cast<int>(rows.size());
    record.sire = sire;
    record.dam = dam;
    record.status = status;
    record.sex = 'M';
    record.tattoo = std::string(11, ' ');
    rows.push_back(record);
  }
  kinship::AnimalTable pedigree(std::move(rows));
  // This changes the table, so it has to run before the reference population and the figures are
  // computed from it.
  pedigree.take_later_parents_as_unknown();
  const std::vector<int> reference = reference_population(pedigree);
  const AncestorFigures ancestors = effective_ancestors(pedigree, reference);
  print("fa", ancestors.effective_number);
  // Converts the count to the optional double that print takes, keeping an undefined value
  // undefined.
  print("half", ancestors.explaining_half ? std::optional<double>(*ancestors.explaining_half) : std::nullopt);
  for (const ChosenAncestor& c : ancestors.chosen) {
    const char* kind = c.ancestor.kind == Ancestor::Kind::animal         ? "animal"
                       : c.ancestor.kind == Ancestor::Kind::unknown_sire ? "sire"
                                                                         : "dam";
    // For an unknown sire or dam, the row printed is that of the offspring whose parent is
    // missing.
    std::printf("chosen %s %d %.17g %.17g %.17g\n", kind, c.ancestor.row, c.raw, c.marginal, c.cumulated);
  }
  const CoancestryIncrease c =
      coancestry_increase(pedigree, reference, kinship::meuwissen_luo(pedigree), count_generations(pedigree));
  print("dc", c.mean_increase);
  print("nec", c.effective_size);
  return 0;
}
