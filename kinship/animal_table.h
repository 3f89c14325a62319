// The mating program's pedigree: one row per record of genea.dat, numbered
// from 1 in file order (at most herd::kMaxRecords rows).
//
// Parents are kept as row numbers. At load every sire and dam code is looked up
// in the `code` column and replaced by the row of the animal with that code; a
// code that names no loaded animal (an animal left out of the file, a negative
// code, one beyond the file) becomes 0, unknown. With codes 1..N in file order,
// as the recoding writes them, every row number equals the code.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pedigree/coded_pedigree_file.h"
#include "common/console.h"
#include "common/input_file.h"

namespace kinship {

using pedigree::kTattooLength;
inline constexpr int kCrotalLength = 6;

enum SexCode : std::int32_t { kSexUnknown = 0, kMale = 1, kFemale = 2 };

struct Animal {
  std::int32_t code = 0;  // as written in the file
  std::int32_t sire = 0;  // row of the sire, 0 = unknown
  std::int32_t dam = 0;   // row of the dam, 0 = unknown
  std::int32_t birth_year = 0;
  std::int32_t status = 0;  // 1 = active
  char sex = ' ';           // the letter as read
  std::int32_t sex_code = kSexUnknown;
  std::string tattoo;  // 11 characters

  bool active() const { return status == 1; }
  bool both_parents_unknown() const { return sire == 0 && dam == 0; }
  bool one_parent_unknown() const { return (sire == 0) != (dam == 0); }
  bool active_female() const { return status == 1 && sex_code == kFemale; }
  bool active_male() const { return status == 1 && sex_code == kMale; }
  // The ear tag: the last six characters of the tattoo.
  std::string_view crotal() const { return std::string_view(tattoo).substr(kTattooLength - kCrotalLength); }
};

class AnimalTable {
 public:
  AnimalTable() : rows_(1) {}
  // The table of rows as loaded (rows[0] unused), parents already rows.
  explicit AnimalTable(std::vector<pedigree::CodedPedigreeRecord> rows);

  int animal_count() const { return static_cast<int>(rows_.size()) - 1; }
  // Row 1 to animal_count().
  const Animal& operator[](int row) const { return rows_[row]; }

  // Takes every sire or dam at or after its offspring's row as unknown (0),
  // so that a pass over the rows in order sees the parents before the
  // offspring; returns how many were so taken.
  int take_later_parents_as_unknown();

 private:
  std::vector<Animal> rows_;  // rows_[0] is unused
};

// How many sires and dams stand at or after their offspring's row (a
// genea.dat edited by hand, or an animal dated before a parent). The
// relationship matrix, filled row by row, takes such a parent as unknown.
int parents_after_offspring(const AnimalTable& table);

// Reads genea.dat (opened as "GENEA.DAT") into a table: the first herd::kMaxRecords
// records, with one notice on the error stream when more follow, one when
// parent codes name no loaded animal, and one when parents stand after their
// offspring.
AnimalTable load_animal_table(herd::InputFile& file, herd::Console& console);

}  // namespace kinship
