#include "demografia/coancestry_increase.h"

#include <cmath>

#include "kinship/relationship_column.h"

namespace demografia {

CoancestryIncrease coancestry_increase(const Pedigree& pedigree, const std::vector<int>& reference,
                                       const kinship::Inbreeding& inbreeding, const std::vector<Generations>& generations) {
  CoancestryIncrease result;
  if (reference.size() < 2) return result;
  const std::vector<kinship::Parents> parents = parents_of(pedigree);
  kinship::RelationshipColumn column(parents, inbreeding.mendelian);
  const int last = reference.back();
  double sum = 0.0;
  long long pairs = 0;
  for (std::size_t i = 0; i + 1 < reference.size(); ++i) {
    const int j = reference[i];
    const std::vector<double>& a = column.compute(j, last);
    const double t_j = generations[j].equivalent;
    for (std::size_t m = i + 1; m < reference.size(); ++m) {
      const int k = reference[m];
      const double g = (t_j + generations[k].equivalent) / 2.0;
      if (!(g > 0.0)) continue;
      const double c = a[k] / 2.0;
      sum += c == 0.0 ? 0.0 : 1.0 - std::pow(1.0 - c, 1.0 / g);
      ++pairs;
    }
  }
  if (pairs == 0) return result;
  result.mean_increase = sum / static_cast<double>(pairs);
  if (*result.mean_increase > 0.0) result.effective_size = 1.0 / (2.0 * *result.mean_increase);
  return result;
}

}  // namespace demografia
