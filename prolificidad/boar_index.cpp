/*
 * Evaluates sires through the farrowing records of their daughters. The sires are listed first,
 * then totalled and averaged, and last given an index from how far each mean lies from the
 * population mean. One vector of boars passes through these steps in that order, because each step
 * reads what the one before it filled in.
 */
#include "prolificidad/boar_index.h"

#include <cmath>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "prolificidad/index_constants.h"

namespace prolificidad {

namespace {

using SireNumbers = std::unordered_map<std::string_view, std::size_t>;

// The keys are views of the boars' own strings, so the vector must not be resized or its
// identifiers changed while the map is in use.
SireNumbers number_sires(const std::vector<Boar>& boars) {
  SireNumbers numbers;
  numbers.reserve(boars.size());
  for (std::size_t k = 0; k < boars.size(); ++k) numbers.emplace(boars[k].macho, k);
  return numbers;
}

// Both identifiers have 15 characters, so the pair is one text without ambiguity.
std::string daughter_key(const farrowings::FarrowingRecord& record) { return record.macho + record.tatuaje; }

}  // namespace

// The range is tested before the cast because converting a double that does not fit is undefined
// behaviour. 2.9 gives 2, -2.9 gives -2, and a value that is not a number gives 0.
std::int32_t whole_part(double value) {
  constexpr double kLow = std::numeric_limits<std::int32_t>::min();
  constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
  if (std::isnan(value)) return 0;
  if (value <= kLow) return std::numeric_limits<std::int32_t>::min();
  if (value >= kHigh) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(value);
}

std::vector<Boar> collect_sires(const std::vector<farrowings::FarrowingRecord>& records) {
  std::vector<Boar> boars;
  std::unordered_set<std::string_view> seen;
  for (const farrowings::FarrowingRecord& record : records) {
    if (farrowings::is_unknown_sire(record.macho)) continue;
    if (!seen.insert(record.macho).second) continue;
    boars.emplace_back();
    boars.back().macho = record.macho;
  }
  return boars;
}

BoarPopulation evaluate_daughters(std::vector<Boar>& boars, const std::vector<farrowings::FarrowingRecord>& records) {
  SireNumbers numbers = number_sires(boars);
  std::unordered_set<std::string> daughters;
  for (const farrowings::FarrowingRecord& record : records) {
    auto sire = numbers.find(record.macho);
    if (sire == numbers.end()) continue;
    Boar& boar = boars[sire->second];
    // The fraction is dropped after each record, not once at the end: two litters of 9.5 give 9,
    // then 18.
    boar.suma = whole_part(static_cast<double>(boar.suma) + record.destetados);
    boar.partos += 1;
    if (daughters.insert(daughter_key(record)).second) boar.hijas += 1;
  }
  BoarPopulation population;
  for (Boar& boar : boars) {
    // A boar listed by collect_sires from these same records has at least one farrowing, so the
    // divisor is not zero.
    boar.media = static_cast<float>(static_cast<double>(boar.suma) / boar.partos);
    population.suma += boar.suma;
    population.partos += boar.partos;
  }
  population.media = population.suma / population.partos;
  return population;
}

// Rises towards 1 as daughters are added: with heritability 0.1, one daughter gives 0.1 / 4 =
// 0.025 and ten give 1 / 4.9, about 0.20.
double boar_regression(std::int32_t hijas) {
  double d = hijas;
  return (kHeritability * d) / (4.0 + kHeritability * (d - 1.0));
}

void compute_boar_indexes(std::vector<Boar>& boars, double population_mean) {
  for (Boar& boar : boars) {
    double b = boar_regression(boar.hijas);
    double deviation = static_cast<double>(boar.media) - population_mean;
    // The deviation counts twice: ten daughters and a mean 1.0 above the population give about
    // 0.41.
    boar.indice = static_cast<float>(b * (deviation + deviation));
    boar.prec = static_cast<float>(std::sqrt(b));
  }
}

}  // namespace prolificidad
