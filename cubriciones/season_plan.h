// The season's plan for the animals that take part: the best plan of
// plan_search.h, with the figures that the report gives about it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "kinship/animal_table.h"
#include "kinship/relationship_block.h"
#include "cubriciones/participants.h"
#include "cubriciones/plan_problem.h"

namespace cubriciones {

struct PlannedMating {
  int sow = 0;  // rows of genea.dat
  int boar = 0;
  float fxy = 0.0f;
  float a = 0.0f;  // the relationship element, for the grade
};

struct BoarUse {
  int row = 0;
  std::int32_t limit = 0;
  int planned = 0;
  std::optional<double> mean_fxy;  // none when he serves no sow
};

struct ShortSow {
  int row = 0;
  std::int32_t asked = 0;
  int planned = 0;
};

struct SeasonPlan {
  Participants participants;
  long long matings_asked = 0;
  long long matings_planned = 0;
  int sows_without_boar = 0;
  int pedigree_animals = 0;  // the participants and all their ancestors: what the fxy rest on
  // None when undefined (no mating planned, no pair at all).
  std::optional<double> largest_fxy;
  std::optional<double> mean_fxy;
  std::optional<double> random_mean_fxy;  // every pair of a sow and a boar, once
  // Each sow her k least related boars, k her matings (at most the boars):
  // the least mean without the boars' limits.
  std::optional<double> unlimited_mean_fxy;
  std::vector<PlannedMating> matings;  // sow code order, then boar code order
  std::vector<BoarUse> boars;          // code order
  std::vector<ShortSow> short_sows;    // sows with fewer matings than asked, code order
};

// Refuses more than kinship::kMostChosenAnimals sows and boars in the plan: a
// fatal error that says what to do.
void check_participant_count(long long sows, long long boars);

// The participants' rows, sows then boars: the order of their block.
std::vector<int> participant_rows(const Participants& participants);

// The pairs' coefficients as a PlanProblem (sows and boars in the order of
// the participants), from the block of their relationships taken in the
// order of participant_rows; a sow's matings at most the boars and a boar's
// limit at most the sows.
PlanProblem problem_of(const Participants& participants, const kinship::RelationshipBlock& block);

// The relationships come from the whole table, exact (relationship_block.h).
SeasonPlan plan_season(Participants participants, const kinship::AnimalTable& table);

}  // namespace cubriciones
