// The generation interval of the reference population: for every animal x of
// R with a birth year >= 1 and each known parent with a birth year >= 1, the
// age year(x) - year(parent), gathered by pathway: the parent's slot (sire
// "Padre", dam "Madre") and the sex of x (M "hijo", F "hija"). "Total" takes
// every age, whatever the sex of x.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "kinship/animal_table.h"

namespace demografia {

struct Pathway {
  std::string_view label;
  long count = 0;
  long long age_sum = 0;

  void add(int age) {
    ++count;
    age_sum += age;
  }
  // The mean age; none when no age was gathered.
  std::optional<double> mean() const;
};

// "Padre-hijo", "Padre-hija", "Madre-hijo", "Madre-hija", "Total".
using Pathways = std::array<Pathway, 5>;
inline constexpr int kTotalPathway = 4;

Pathways generation_intervals(const kinship::AnimalTable& pedigree, const std::vector<int>& reference);

}  // namespace demografia
