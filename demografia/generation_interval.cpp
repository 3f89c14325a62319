/*
 * Adds up the ages of parents at the birth of their reference offspring, each known age going to
 * the total and, when the offspring's sex is M or F, to one pathway as well.
 */
#include "demografia/generation_interval.h"

namespace demografia {

namespace {

// These are positions in the array of labels built below, so both must keep the same order.
constexpr int kSireSon = 0, kSireDaughter = 1, kDamSon = 2, kDamDaughter = 3;

}  // namespace

std::optional<double> Pathway::mean() const {
  if (count == 0) return std::nullopt;
  return static_cast<double>(age_sum) / static_cast<double>(count);
}

Pathways generation_intervals(const kinship::AnimalTable& pedigree, const std::vector<int>& reference) {
  Pathways pathways{{{"Padre-hijo"}, {"Padre-hija"}, {"Madre-hijo"}, {"Madre-hija"}, {"Total"}}};
  for (int row : reference) {
    const kinship::Animal& animal = pedigree[row];
    if (animal.birth_year < 1) continue;
    auto gather = [&](int parent, int to_son, int to_daughter) {
      if (parent == 0 || pedigree[parent].birth_year < 1) return;
      int age = animal.birth_year - pedigree[parent].birth_year;
      if (animal.sex == 'M') pathways[to_son].add(age);
      if (animal.sex == 'F') pathways[to_daughter].add(age);
      pathways[kTotalPathway].add(age);
    };
    gather(animal.sire, kSireSon, kSireDaughter);
    gather(animal.dam, kDamSon, kDamDaughter);
  }
  return pathways;
}

}  // namespace demografia
