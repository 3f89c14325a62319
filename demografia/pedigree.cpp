/*
 * Turns coded records into pedigree rows and derives the row lists that other calculations start
 * from. Loading appends the records in file order, and each append cuts parent links that do not
 * point back to an earlier row.
 */
#include "demografia/pedigree.h"

#include <string>

#include "common/code_page_text.h"
#include "pedigree/coded_pedigree_file.h"

namespace demografia {

int Pedigree::add(Animal animal) {
  const int row = animal_count() + 1;
  int taken_as_unknown = 0;
  for (int* parent : {&animal.sire, &animal.dam}) {
    // The new row itself also fails the test: for row 4, a parent of 4 or 7 becomes 0 and a parent
    // of 3 stays.
    if (*parent != 0 && *parent >= row) {
      *parent = 0;
      ++taken_as_unknown;
    }
  }
  rows_.push_back(animal);
  return taken_as_unknown;
}

std::vector<int> reference_population(const Pedigree& pedigree) {
  std::vector<int> rows;
  for (int row = 1; row <= pedigree.animal_count(); ++row) {
    if (pedigree[row].active()) rows.push_back(row);
  }
  if (rows.empty()) {
    for (int row = 1; row <= pedigree.animal_count(); ++row) rows.push_back(row);
  }
  return rows;
}

std::vector<kinship::Parents> parents_of(const Pedigree& pedigree) {
  // The extra entry at index 0 lets row numbers index the table directly.
  std::vector<kinship::Parents> rows(static_cast<std::size_t>(pedigree.animal_count()) + 1);
  for (int row = 1; row <= pedigree.animal_count(); ++row) rows[row] = {pedigree[row].sire, pedigree[row].dam};
  return rows;
}

Pedigree load_pedigree(herd::InputFile& file, herd::Console& console) {
  std::vector<pedigree::CodedPedigreeRecord> rows = pedigree::load_coded_pedigree(file, console);
  Pedigree pedigree;
  int coded_after = 0;
  // Starting at 1 gives each record the same row number in the pedigree as in the loaded table,
  // which its parent numbers refer to.
  for (std::size_t row = 1; row < rows.size(); ++row) {
    Animal animal;
    animal.sire = rows[row].sire;
    animal.dam = rows[row].dam;
    animal.birth_year = rows[row].birth_year;
    animal.status = rows[row].status;
    animal.sex = rows[row].sex;
    animal.tattoo = rows[row].tattoo;
    coded_after += pedigree.add(animal);
  }
  if (coded_after > 0) {
    console.notice(file.name() + ": " + std::to_string(coded_after) +
                   " padres o madres figuran después de su descendiente;"_cp
                   " se toman como desconocidos");
  }
  return pedigree;
}

}  // namespace demografia
