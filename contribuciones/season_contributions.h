// The season's contributions: the problem of contribution_problem.h for the
// candidates, solved exactly (the least coancestry, or with merits the
// greatest mean merit under the ceiling), checked by its optimality
// conditions, rounded to whole litters, and the figures the report gives.
#pragma once

#include <optional>
#include <vector>

#include "contribuciones/candidates.h"
#include "contribuciones/contribution_problem.h"
#include "kinship/animal_table.h"
#include "kinship/relationship_rows.h"

namespace contribuciones {

struct SeasonChoice {
  long long litters = 0;       // K
  std::optional<double> rate;  // the inbreeding rate asked for (a fraction), with merits
};

struct SeasonContributions {
  Candidates candidates;
  std::vector<int> rows;  // candidate index -> row of genea.dat (boars, then sows)
  std::vector<int> group;
  std::vector<double> merit;
  std::vector<double> inbreeding;
  int pedigree_animals = 0;  // the candidates and all their ancestors: what the relationships rest on
  long long litters = 0;
  bool planned = false;  // there are boars and sows
  std::optional<double> rate;
  std::vector<double> c;
  std::vector<long long> whole;  // litters of each candidate
  double equal_coancestry = 0.0;
  double optimum_coancestry = 0.0;
  double implied_rate = 0.0;
  double rounded_coancestry = 0.0;
  std::optional<double> ceiling;
  bool reachable = true;
  std::optional<double> mean_merit;
  double residual = 0.0;
  int boars_used = 0;
  int sows_used = 0;
  long long largest_boar_litters = 0;
  long long steps = 0;
};

// The most litters the candidates can take (-1 for no bound).
long long most_litters(const Candidates& candidates);

// Refuses more than kinship::kMostChosenAnimals candidates: a fatal error
// that says what to do.
void check_candidate_count(long long boars, long long sows);

// The candidates' rows, boars then sows: the order of the problem.
std::vector<int> candidate_rows(const Candidates& candidates);

// The problem of the candidates, K = `litters`; H is their relationships,
// in the order of candidate_rows, taken over as they stand.
ContributionProblem problem_of(const Candidates& candidates, kinship::RelationshipRows relationships,
                               long long litters);

// The relationships come from the whole table, exact (relationship_rows.h).
SeasonContributions plan_contributions(Candidates candidates, const kinship::AnimalTable& table,
                                       const SeasonChoice& choice);

}  // namespace contribuciones
