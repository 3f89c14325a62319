/*
 * Turns the sows and boars taking part into a search problem, has it solved and gathers the
 * figures that go with the plan. Sows and boars are handled by position, and the block holds the
 * sows first, so the pair (i, j) is read at (i, sows + j) both when the problem is built and when
 * the plan is read back. Positions become table rows again only as results are stored. The caps on
 * matings and limits serve the search alone: what was asked and each boar's limit are reported as
 * given.
 */
#include "cubriciones/season_plan.h"

#include <algorithm>
#include <string>
#include <utility>

#include "common/code_page_text.h"
#include "common/fatal_error.h"
#include "cubriciones/plan_search.h"

namespace cubriciones {

// Sows and boars share one maximum, and a sum equal to it still passes. plan_season does not call
// this, so its caller has to.
void check_participant_count(long long sows, long long boars) {
  if (sows + boars <= kinship::kMostChosenAnimals) return;
  throw herd::FatalError("El plan tendría "_cp + std::to_string(sows + boars) + " animales de genea.dat (" +
                         std::to_string(sows) + " cerdas y " + std::to_string(boars) +
                         " verracos) y cubriciones planifica como mucho " +
                         std::to_string(kinship::kMostChosenAnimals) +
                         ". Nombre en cubriciones.txt solo las cerdas y los verracos de esta temporada, "
                         "o dé de baja en genea.txt los que ya no están; no se escribe ningún fichero."_cp);
}

std::vector<int> participant_rows(const Participants& participants) {
  std::vector<int> rows;
  for (const Participant& s : participants.sows) rows.push_back(s.row);
  for (const Participant& b : participants.boars) rows.push_back(b.row);
  return rows;
}

PlanProblem problem_of(const Participants& participants, const kinship::RelationshipBlock& block) {
  PlanProblem problem;
  problem.sows = static_cast<int>(participants.sows.size());
  problem.boars = static_cast<int>(participants.boars.size());
  // A sow is mated at most once to each boar and a boar at most once to each
  // sow: larger numbers change nothing but the time of the search.
  const std::int32_t most_matings = std::max(problem.boars, 1);
  // With 3 sows a boar's limit of 10 becomes 3; with no sows the cap is 1, not 0.
  const std::int32_t most_sows = std::max(problem.sows, 1);
  for (const Participant& s : participants.sows) problem.matings.push_back(std::min(s.number, most_matings));
  for (const Participant& b : participants.boars) problem.limits.push_back(std::min(b.number, most_sows));
  problem.fxy.reserve(static_cast<std::size_t>(problem.sows) * static_cast<std::size_t>(problem.boars));
  // Sow by sow, so the pair (i, j) lands at i * boars + j: with 3 boars, (2, 1) is number 7.
  // least_sum cuts out a sow's row by the same rule.
  for (int i = 0; i < problem.sows; ++i) {
    for (int j = 0; j < problem.boars; ++j) problem.fxy.push_back(static_cast<float>(block.fxy(i, problem.sows + j)));
  }
  return problem;
}

namespace {

// The sum of the sow's k least related boars (k <= boars).
double least_sum(const PlanProblem& problem, int sow, int k) {
  // A copy, because the sort below would otherwise break the boar order of the problem.
  std::vector<float> row(problem.fxy.begin() + static_cast<std::ptrdiff_t>(sow) * problem.boars,
                         problem.fxy.begin() + static_cast<std::ptrdiff_t>(sow + 1) * problem.boars);
  std::partial_sort(row.begin(), row.begin() + k, row.end());
  double sum = 0.0;
  for (int n = 0; n < k; ++n) sum += row[static_cast<std::size_t>(n)];
  return sum;
}

}  // namespace

SeasonPlan plan_season(Participants participants, const kinship::AnimalTable& table) {
  const kinship::RelationshipBlock block(table, participant_rows(participants));
  const PlanProblem problem = problem_of(participants, block);
  const PlanSolution solution = best_plan(problem);

  SeasonPlan plan;
  plan.pedigree_animals = block.pedigree_animals();
  plan.matings_planned = solution.matings;
  std::vector<int> served(static_cast<std::size_t>(problem.boars), 0);
  std::vector<double> boar_sum(static_cast<std::size_t>(problem.boars), 0.0);
  double plan_sum = 0.0;
  double random_sum = 0.0;
  double unlimited_sum = 0.0;
  long long unlimited_matings = 0;
  for (int i = 0; i < problem.sows; ++i) {
    const Participant& sow = participants.sows[static_cast<std::size_t>(i)];
    plan.matings_asked += sow.number;
    for (int j = 0; j < problem.boars; ++j) random_sum += problem.value(i, j);
    // The cap in problem_of never goes below 1, so without boars this second minimum is what makes
    // k 0 and keeps least_sum within an empty row.
    const int k = std::min(problem.matings[static_cast<std::size_t>(i)], problem.boars);
    unlimited_sum += least_sum(problem, i, k);
    unlimited_matings += k;
    const auto& boars = solution.boars_of_sow[static_cast<std::size_t>(i)];
    for (int j : boars) {
      const int boar_row = participants.boars[static_cast<std::size_t>(j)].row;
      const float f = problem.value(i, j);
      plan.matings.push_back({sow.row, boar_row, f, static_cast<float>(block.a(i, problem.sows + j))});
      plan_sum += f;
      ++served[static_cast<std::size_t>(j)];
      boar_sum[static_cast<std::size_t>(j)] += f;
    }
    const int planned = static_cast<int>(boars.size());
    if (planned == 0) ++plan.sows_without_boar;
    // Measured against the uncapped number: a sow asking 5 matings with 3 boars is listed as short
    // even when all 3 are planned.
    if (planned < sow.number) plan.short_sows.push_back({sow.row, sow.number, planned});
  }
  for (int j = 0; j < problem.boars; ++j) {
    const Participant& boar = participants.boars[static_cast<std::size_t>(j)];
    BoarUse use{boar.row, boar.number, served[static_cast<std::size_t>(j)], std::nullopt};
    if (use.planned > 0) use.mean_fxy = boar_sum[static_cast<std::size_t>(j)] / use.planned;
    plan.boars.push_back(use);
  }
  if (plan.matings_planned > 0) {
    plan.largest_fxy = solution.largest;
    plan.mean_fxy = plan_sum / static_cast<double>(plan.matings_planned);
  }
  // The first mean weighs each pair alike, 2 sows and 3 boars giving 6 terms; the second weighs
  // each sow by her k.
  if (problem.sows > 0 && problem.boars > 0) {
    plan.random_mean_fxy = random_sum / (static_cast<double>(problem.sows) * problem.boars);
    plan.unlimited_mean_fxy = unlimited_sum / static_cast<double>(unlimited_matings);
  }
  // Moved only now, since the loops above still read the participants by reference.
  plan.participants = std::move(participants);
  return plan;
}

}  // namespace cubriciones
