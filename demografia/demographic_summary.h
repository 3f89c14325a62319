// Every figure of the demographic report, worked out from the pedigree.
//
// Reference population R: the active animals, or all animals when none is
// active. The generation, inbreeding and coancestry means are over R; the
// table by birth year is over all animals. A figure that is not defined
// (a mean over nothing, Ne when the mean increase is not above 0) is empty.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "demografia/generation_interval.h"
#include "kinship/animal_table.h"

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

inline constexpr int kAncestorsListed = 20;

// One chosen ancestor as the report lists it. A phantom (an unknown parent)
// has the tattoo "desconocido", year 0, a blank sex, and names the animal
// whose parent it stands for.
struct AncestorRow {
  std::string tattoo;
  int birth_year = 0;
  char sex = ' ';
  double raw = 0.0;            // q with no ancestor chosen
  double marginal = 0.0;       // p
  double cumulated = 0.0;      // sum of p up to this one
  std::string_view parent_of;  // "padre de" or "madre de" for a phantom, else empty
  std::string offspring_tattoo;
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
  std::optional<double> effective_founders;   // fe
  std::optional<double> generation_interval;  // the "Total" mean
  std::optional<double> effective_ancestors;  // fa
  int ancestors_chosen = 0;
  std::optional<int> ancestors_explaining_half;
  std::optional<double> founders_to_ancestors;      // fe / fa
  std::optional<double> mean_coancestry_increase;   // mean dC over the pairs of R
  std::optional<double> coancestry_effective_size;  // Nec
  std::vector<AncestorRow> ancestors;               // the first kAncestorsListed chosen
  std::vector<YearRow> years;                       // birth years 1 to 2050 that have animals
  Pathways pathways;
};

DemographicSummary summarize(const kinship::AnimalTable& pedigree);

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
