// The animals of the evaluation: every animal of genea.txt (the whole
// herd-book, however long) and every sow of partos.txt that genea.txt lacks,
// numbered in rows so that each known parent stands before its offspring.
//
// Tattoos are compared on all 11 characters. A parent is unknown when its
// field is blank, "0" and ten blanks, or a tattoo that is not in genea.txt;
// parents are looked up in genea.txt only. A tattoo listed twice, or an
// animal that is its own ancestor, is a fatal error naming genea.txt.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/input_file.h"
#include "kinship/inbreeding.h"

namespace evaluacion {

struct Animal {
  std::string tattoo;     // 11 characters
  std::int32_t sire = 0;  // rows, 0 = unknown
  std::int32_t dam = 0;
  std::int32_t birth_day = 0;  // 0 for an animal that is not in genea.txt
  std::int32_t birth_month = 0;
  std::int32_t birth_year = 0;
  char status = ' ';  // genea.txt's "1" = active
  char sex = ' ';
  bool in_genea = true;
  long genea_line = 0;  // its line in genea.txt (0 for an added sow)
};

class HerdBook {
 public:
  // Reads every line of genea.txt.
  static HerdBook read(herd::InputFile& genea);
  // Without genea.txt: no animal until the sows are added.
  HerdBook() : animals_(1) {}

  // The row of a tattoo of genea.txt or of an added sow; 0 when there is none.
  std::int32_t row_of(std::string_view tattoo) const;
  // A sow of partos.txt that genea.txt lacks: a new row with unknown parents,
  // active ("1") unless her last record's estado is "0".
  std::int32_t add_sow(const std::string& tattoo, char estado);

  // Rows 1..n; animals()[0] is unused.
  const std::vector<Animal>& animals() const { return animals_; }
  std::int32_t animal_count() const { return static_cast<std::int32_t>(animals_.size()) - 1; }
  std::int32_t genea_count() const { return genea_count_; }
  std::int32_t added_count() const { return animal_count() - genea_count_; }
  // Rows in genea.txt's order, then the added sows.
  std::vector<std::int32_t> rows_in_file_order() const;
  std::vector<kinship::Parents> parents() const;

 private:
  std::vector<Animal> animals_;
  std::unordered_map<std::string, std::int32_t> row_;
  std::int32_t genea_count_ = 0;
};

}  // namespace evaluacion
