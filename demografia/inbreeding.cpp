#include "inbreeding.h"

#include <algorithm>
#include <cmath>

namespace demografia {

namespace {

// a(x,x) for an animal with both parents known: x's own D plus the
// contributions of its ancestors, taken from the highest row down. `share` is
// all zeros on entry and is left so.
double self_relationship(const Pedigree& pedigree, const Inbreeding& inbreeding, const Animal& animal,
                         double own_mendelian, std::vector<double>& share) {
  double a = own_mendelian;
  int pending = 0;
  auto pass_to = [&](int parent, double amount) {
    if (parent == 0) return;
    if (share[parent] == 0.0) ++pending;
    share[parent] += amount;
  };
  pass_to(animal.sire, 0.5);
  pass_to(animal.dam, 0.5);
  for (int row = std::max(animal.sire, animal.dam); pending > 0; --row) {
    double l = share[row];
    if (l == 0.0) continue;
    share[row] = 0.0;
    --pending;
    a += l * l * inbreeding.mendelian[row];
    pass_to(pedigree[row].sire, 0.5 * l);
    pass_to(pedigree[row].dam, 0.5 * l);
  }
  return a;
}

}  // namespace

Inbreeding compute_inbreeding(const Pedigree& pedigree) {
  const auto size = static_cast<std::size_t>(pedigree.animal_count()) + 1;
  Inbreeding result;
  result.coefficient.assign(size, 0.0);
  result.mendelian.assign(size, 0.0);
  std::vector<double> share(size, 0.0);
  auto parent_f = [&](int parent) { return parent == 0 ? -1.0 : result.coefficient[parent]; };

  for (int row = 1; row <= pedigree.animal_count(); ++row) {
    const Animal& animal = pedigree[row];
    result.mendelian[row] = 0.5 - 0.25 * (parent_f(animal.sire) + parent_f(animal.dam));
    if (animal.sire == 0 || animal.dam == 0) continue;  // F = 0
    if (row > 1 && pedigree[row - 1].sire == animal.sire && pedigree[row - 1].dam == animal.dam) {
      result.coefficient[row] = result.coefficient[row - 1];  // a full sib just before
      continue;
    }
    result.coefficient[row] = self_relationship(pedigree, result, animal, result.mendelian[row], share) - 1.0;
  }
  return result;
}

std::optional<double> individual_increase(double inbreeding, double equivalent_generations) {
  if (!(equivalent_generations > 1.0)) return std::nullopt;
  return 1.0 - std::pow(1.0 - inbreeding, 1.0 / (equivalent_generations - 1.0));
}

}  // namespace demografia
