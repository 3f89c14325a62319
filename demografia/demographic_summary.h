// Every figure of the demographic report, worked out from the pedigree.
//
// Reference population R: the active animals, or all animals when none is
// active. The generation, inbreeding and coancestry means are over R; the
// table by birth year is over all animals. A figure that is not defined
// (a mean over nothing, Ne when the mean increase is not above 0) is empty.
#pragma once

#include <optional>
#include <vector>

#include "generation_interval.h"
#include "pedigree.h"

namespace demografia {

inline constexpr int kFirstYear = 1;
inline constexpr int kLastYear = 2050;

struct YearRow {
  int year = 0;
  long animals = 0;
  double mean_inbreeding = 0.0;
  double mean_equivalent_generations = 0.0;
  std::optional<double> mean_increase;  // over the animals with t > 1
};

struct DemographicSummary {
  int animals = 0;
  int reference_animals = 0;
  std::optional<double> maximum_generations;
  std::optional<double> complete_generations;
  std::optional<double> equivalent_generations;
  std::optional<double> mean_inbreeding;
  std::optional<double> mean_increase;   // mean individual increase in inbreeding
  std::optional<double> effective_size;  // realized Ne = 1 / (2 mean increase)
  std::optional<double> mean_coancestry;
  std::optional<double> founder_genome_equivalents;  // fg = 1 / (2 mean coancestry)
  int founders = 0;
  std::optional<double> effective_founders;  // fe
  std::optional<double> generation_interval; // the "Total" mean
  std::vector<YearRow> years;                // birth years 1 to 2050 that have animals
  Pathways pathways;
};

DemographicSummary summarize(const Pedigree& pedigree);

// A mean built up one value at a time; empty while nothing was added.
class Mean {
 public:
  void add(double value) {
    sum_ += value;
    ++count_;
  }
  long count() const { return count_; }
  std::optional<double> value() const;

 private:
  double sum_ = 0.0;
  long count_ = 0;
};

}  // namespace demografia
