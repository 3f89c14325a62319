/*
 * Gathers every figure of the report into one DemographicSummary. Generations and inbreeding are
 * worked out once for the whole pedigree and indexed by row; the means over the reference
 * population, the coancestry figures and the table by birth year all read those same vectors.
 * Later figures are built from earlier ones, so the order of the steps in summarize matters.
 */
#include "demografia/demographic_summary.h"

#include "demografia/ancestors.h"
#include "demografia/coancestry_increase.h"
#include "demografia/contributions.h"
#include "demografia/generations.h"
#include "demografia/inbreeding_increase.h"
#include "demografia/reference_population.h"
#include "kinship/inbreeding.h"

namespace demografia {

std::optional<double> Mean::value() const {
  if (count_ == 0) return std::nullopt;
  return sum_ / static_cast<double>(count_);
}

namespace {

// Shared by Ne and fg: a mean of 0.01 gives 50. The negated comparison also turns a NaN into an
// empty result, along with zero and negative values.
std::optional<double> one_over_twice(std::optional<double> value) {
  if (!value || !(*value > 0.0)) return std::nullopt;
  return 1.0 / (2.0 * *value);
}

// Each mean keeps its own count, because the increase can be missing for animals that have the
// other two values.
struct YearSums {
  Mean inbreeding, equivalent, increase;
};

std::vector<YearRow> by_birth_year(const kinship::AnimalTable& pedigree, const kinship::Inbreeding& inbreeding,
                                   const std::vector<Generations>& generations) {
  // Indexed directly by year, so it has one entry more than kLastYear and entry 0 stays unused.
  // The range check below keeps a missing or odd birth year from indexing outside it.
  std::vector<YearSums> sums(kLastYear + 1);
  for (int row = 1; row <= pedigree.animal_count(); ++row) {
    int year = pedigree[row].birth_year;
    if (year < kFirstYear || year > kLastYear) continue;
    double f = inbreeding.coefficient[row];
    double t = generations[row].equivalent;
    sums[year].inbreeding.add(f);
    sums[year].equivalent.add(t);
    if (auto increase = individual_increase(f, t)) sums[year].increase.add(*increase);
  }
  std::vector<YearRow> rows;
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    const YearSums& s = sums[year];
    // Inbreeding and equivalent generations are added together, so a count above 0 means both have
    // a value to dereference. The increase may still have none and is passed on as an optional.
    if (s.inbreeding.count() == 0) continue;
    rows.push_back(
        YearRow{year, s.inbreeding.count(), *s.inbreeding.value(), *s.equivalent.value(), s.increase.value()});
  }
  return rows;
}

AncestorRow ancestor_row(const kinship::AnimalTable& pedigree, const ChosenAncestor& chosen) {
  AncestorRow row;
  row.raw = chosen.raw;
  row.marginal = chosen.marginal;
  row.cumulated = chosen.cumulated;
  // For an unknown parent, the row is that of its offspring: the animal read here then gives
  // offspring_tattoo, and the year and sex keep their defaults.
  const kinship::Animal& animal = pedigree[chosen.ancestor.row];
  if (chosen.ancestor.kind == Ancestor::Kind::animal) {
    row.tattoo = animal.tattoo;
    row.birth_year = animal.birth_year;
    row.sex = animal.sex;
  } else {
    row.tattoo = "desconocido";
    row.parent_of = chosen.ancestor.kind == Ancestor::Kind::unknown_sire ? "padre de" : "madre de";
    row.offspring_tattoo = animal.tattoo;
  }
  return row;
}

}  // namespace

DemographicSummary summarize(const kinship::AnimalTable& pedigree) {
  const std::vector<int> reference = reference_population(pedigree);
  const std::vector<Generations> generations = count_generations(pedigree);
  const kinship::Inbreeding inbreeding = kinship::meuwissen_luo(pedigree);

  DemographicSummary summary;
  summary.animals = pedigree.animal_count();
  summary.reference_animals = static_cast<int>(reference.size());

  Mean maximum, complete, equivalent, f, increase;
  for (int row : reference) {
    const Generations& g = generations[row];
    maximum.add(g.maximum);
    complete.add(g.complete);
    equivalent.add(g.equivalent);
    f.add(inbreeding.coefficient[row]);
    // An animal without a defined increase is left out of this mean only, so its divisor can be
    // smaller than the size of R.
    if (auto delta = individual_increase(inbreeding.coefficient[row], g.equivalent)) increase.add(*delta);
  }
  summary.maximum_generations = maximum.value();
  summary.complete_generations = complete.value();
  summary.equivalent_generations = equivalent.value();
  summary.mean_inbreeding = f.value();
  summary.mean_increase = increase.value();
  summary.effective_size = one_over_twice(summary.mean_increase);

  const Contributions contributions = compute_contributions(pedigree, reference);
  summary.mean_coancestry = mean_coancestry(contributions, inbreeding, reference.size());
  // The founder genome equivalents follow from the mean coancestry just stored: 0.02 gives 25.
  summary.founder_genome_equivalents = one_over_twice(summary.mean_coancestry);
  const FounderFigures founders = founder_figures(contributions);
  summary.founders = founders.founders;
  summary.effective_founders = founders.effective_founders;

  const AncestorFigures ancestors = effective_ancestors(pedigree, reference);
  summary.effective_ancestors = ancestors.effective_number;
  summary.ancestors_chosen = static_cast<int>(ancestors.chosen.size());
  summary.ancestors_explaining_half = ancestors.explaining_half;
  if (summary.effective_founders && summary.effective_ancestors) {
    summary.founders_to_ancestors = *summary.effective_founders / *summary.effective_ancestors;
  }
  // Only the list is cut at kAncestorsListed; ancestors_chosen above counts all the chosen ones.
  for (std::size_t i = 0; i < ancestors.chosen.size() && i < kAncestorsListed; ++i) {
    summary.ancestors.push_back(ancestor_row(pedigree, ancestors.chosen[i]));
  }
  const CoancestryIncrease coancestry = coancestry_increase(pedigree, reference, inbreeding, generations);
  summary.mean_coancestry_increase = coancestry.mean_increase;
  summary.coancestry_effective_size = coancestry.effective_size;

  summary.pathways = generation_intervals(pedigree, reference);
  // Pooled over every single age, not the mean of the four pathway means, so a pathway with more
  // offspring weighs more.
  summary.generation_interval = summary.pathways[kTotalPathway].mean();
  summary.years = by_birth_year(pedigree, inbreeding, generations);
  return summary;
}

}  // namespace demografia
