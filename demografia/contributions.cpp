/*
 * Traces the genes of the reference population back through the pedigree in one backward pass,
 * then reduces the result in two independent ways: founder_figures reads the founder shares, and
 * mean_coancestry reads the weight of each row. The pass relies on every known parent having a
 * lower row than its offspring.
 */
#include "demografia/contributions.h"

namespace demografia {

Contributions compute_contributions(const kinship::AnimalTable& pedigree, const std::vector<int>& reference) {
  Contributions result;
  const auto size = static_cast<std::size_t>(pedigree.animal_count()) + 1;
  result.weight.assign(size, 0.0);
  if (reference.empty()) return result;
  std::vector<bool> reached(size, false);
  const double start = 1.0 / static_cast<double>(reference.size());
  for (int row : reference) {
    result.weight[row] = start;
    reached[row] = true;
  }

  // Descending order makes a row's weight final before it is split, since its offspring have all
  // been visited. With R one animal whose sire is a founder and whose dam is unknown, the sire
  // ends with 0.5, the dam's share is 0.5, and fe = 1 / (0.25 + 0.25) = 2.
  for (int row = pedigree.animal_count(); row >= 1; --row) {
    const kinship::Animal& animal = pedigree[row];
    const double w = result.weight[row];
    if (animal.both_parents_unknown()) {
      // Founders outside the descent of R push 0 here, so the length of founder_shares is not the
      // number of founders.
      result.founder_shares.push_back(w);
      if (reached[row]) ++result.founders;
      continue;
    }
    const double half = 0.5 * w;
    for (int parent : {animal.sire, animal.dam}) {
      if (parent == 0) {
        result.founder_shares.push_back(half);  // the unknown parent
        if (reached[row]) ++result.founders;
      } else {
        result.weight[parent] += half;
        if (reached[row]) reached[parent] = true;
      }
    }
  }
  return result;
}

FounderFigures founder_figures(const Contributions& contributions) {
  FounderFigures figures;
  figures.founders = contributions.founders;
  double sum_of_squares = 0.0;
  for (double p : contributions.founder_shares) sum_of_squares += p * p;
  if (sum_of_squares > 0.0) figures.effective_founders = 1.0 / sum_of_squares;
  return figures;
}

std::optional<double> mean_coancestry(const Contributions& contributions, const kinship::Inbreeding& inbreeding,
                                      std::size_t reference_size) {
  if (reference_size == 0) return std::nullopt;
  double sum = 0.0;
  for (std::size_t row = 1; row < contributions.weight.size(); ++row) {
    double w = contributions.weight[row];
    sum += inbreeding.mendelian[row] * w * w;
  }
  return 0.5 * sum;
}

}  // namespace demografia
