// The counts of the herd summary: parents marked unknown, sexes, active
// animals, and animals with and without a birth-date problem.
#pragma once

#include <cstdint>
#include <vector>

#include "recodifica/animals.h"

namespace recodifica {

struct HerdSummary {
  std::int64_t animals_read = 0;
  std::int32_t unknown_sire = 0;
  std::int32_t unknown_dam = 0;
  std::int32_t both_parents_unknown = 0;
  std::int32_t males = 0;    // sex "M"
  std::int32_t females = 0;  // sex "F"
  std::int32_t no_sex = 0;   // sex blank; any other letter counts in none
  std::int32_t active_males = 0;
  std::int32_t active_females = 0;
  std::int32_t date_problem = 0;
  std::int32_t no_date_problem = 0;
};

// `born_before_parent` as find_born_before_parent gives it.
HerdSummary count_herd(const Animals& animals, const std::vector<bool>& born_before_parent);

}  // namespace recodifica
