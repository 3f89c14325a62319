/*
 * Turns the candidates into an optimisation problem, solves it and works out the figures of the
 * plan. Everything indexed by candidate (rows, groups, merits, contributions, litters) shares one
 * order, boars then sows, which in_order sets. plan_contributions solves for the least coancestry,
 * or for the greatest merit under a ceiling when a rate is given, then evens out alike candidates,
 * measures the residual and rounds to whole litters, each step working on the result of the one
 * before.
 */
#include "contribuciones/season_contributions.h"

#include <algorithm>
#include <string>

#include "common/code_page_text.h"
#include "common/fatal_error.h"
#include "common/platform.h"

#include "contribuciones/alike_candidates.h"
#include "contribuciones/merit_ceiling.h"
#include "contribuciones/optimality.h"
#include "contribuciones/whole_litters.h"
#include "kinship/relationship_block.h"

namespace contribuciones {

namespace {

// The pointers lead into the argument's own vectors, so they hold only while it lives and neither
// vector is moved from or resized.
std::vector<const Candidate*> in_order(const Candidates& candidates) {
  std::vector<const Candidate*> out;
  for (const Candidate& c : candidates.boars) out.push_back(&c);
  for (const Candidate& c : candidates.sows) out.push_back(&c);
  return out;
}

// c0: equal contributions within each group.
std::vector<double> equal_contributions(const ContributionProblem& problem) {
  int count[kGroups] = {0, 0};
  for (int g : problem.group) ++count[g];
  std::vector<double> c;
  // A group is divided by its count only when one of its members is met, so an empty group never
  // divides by zero. A total of 0.5 over 4 boars gives 0.125 each.
  for (int g : problem.group) c.push_back(problem.total[g] / count[g]);
  return c;
}

}  // namespace

long long most_litters(const Candidates& candidates) {
  std::vector<int> group(candidates.boars.size(), kBoars);
  group.insert(group.end(), candidates.sows.size(), kSows);
  std::vector<long long> most;
  for (const Candidate* c : in_order(candidates)) most.push_back(c->most);
  return most_season_litters(group, most);
}

void check_candidate_count(long long boars, long long sows) {
  // A count equal to the limit is still accepted.
  if (boars + sows <= kinship::kMostChosenAnimals) return;
  throw herd::FatalError("Hay "_cp + std::to_string(boars + sows) + " candidatos en genea.dat (" +
                         std::to_string(boars) + " verracos y " + std::to_string(sows) +
                         " cerdas activos) y contribuciones calcula como mucho " +
                         std::to_string(kinship::kMostChosenAnimals) +
                         ". Ponga 0 camadas en contribuciones.txt a los que no vayan a criar esta temporada, "
                         "o dé de baja en genea.txt los que ya no están; no se escribe ningún fichero."_cp);
}

std::vector<int> candidate_rows(const Candidates& candidates) {
  std::vector<int> rows;
  for (const Candidate* c : in_order(candidates)) rows.push_back(c->row);
  return rows;
}

ContributionProblem problem_of(const Candidates& candidates, kinship::RelationshipRows relationships,
                               long long litters) {
  ContributionProblem problem;
  std::vector<int> group;
  std::vector<long long> most;
  std::vector<double> merit;
  for (const Candidate* c : in_order(candidates)) {
    // Before the push, group.size() is the index of this candidate, so the first boars.size()
    // entries get kBoars and the rest kSows.
    group.push_back(group.size() < candidates.boars.size() ? kBoars : kSows);
    most.push_back(c->most);
    merit.push_back(c->merit);
  }
  set_candidates(problem, std::move(group), std::move(most), std::move(merit), litters);
  problem.h = std::move(relationships);
  return problem;
}

SeasonContributions plan_contributions(Candidates candidates, const kinship::AnimalTable& table,
                                       const SeasonChoice& choice) {
  SeasonContributions out;
  out.litters = choice.litters;
  out.rate = choice.rate;
  out.rows = candidate_rows(candidates);
  kinship::ChosenRelationships relationships =
      kinship::chosen_relationships(table, out.rows, herd::platform::usable_processors());
  out.pedigree_animals = relationships.pedigree_animals;
  // Merits are copied while `candidates` still holds them; it is moved into `out` below, and from
  // there on only out.candidates may be read.
  for (const Candidate* c : in_order(candidates)) out.merit.push_back(c->merit);
  out.inbreeding = std::move(relationships.inbreeding);
  out.group.assign(candidates.boars.size(), kBoars);
  out.group.insert(out.group.end(), candidates.sows.size(), kSows);
  out.planned = !candidates.boars.empty() && !candidates.sows.empty();
  out.candidates = std::move(candidates);
  // With either sex missing, the result carries rows, groups, merits and inbreeding, but `c` and
  // `whole` stay empty: callers must look at `planned` first.
  if (!out.planned) return out;

  const ContributionProblem problem = problem_of(out.candidates, std::move(relationships.rows), choice.litters);
  std::vector<Parentage> parents;
  for (int row : out.rows) parents.push_back({table[row].sire, table[row].dam});

  out.equal_coancestry = coancestry(problem, equal_contributions(problem));
  CeilingOptimum optimum;
  if (choice.rate) {
    // The rate is a share of the distance left between the equal-contribution coancestry and 1.
    // With 0.05 and a rate of 0.01 the ceiling is 0.05 + 0.01 * 0.95 = 0.0595.
    out.ceiling = out.equal_coancestry + *choice.rate * (1.0 - out.equal_coancestry);
    optimum = best_merit_under(problem, *out.ceiling);
    out.reachable = optimum.reachable;
  } else {
    optimum = least_coancestry(problem);
  }
  out.c = std::move(optimum.c);
  out.steps = optimum.steps;
  // Done before the residual and the coancestry are taken, so that both describe the contributions
  // reported and not the solver's raw ones.
  even_out(alike_classes(problem, parents), out.c);
  // The ceiling is passed only when it binds; a plan below it would otherwise show its slack as a
  // residual.
  out.residual =
      largest_kkt_residual(problem, out.c, optimum.weight, optimum.binding ? out.ceiling : std::optional<double>());
  out.optimum_coancestry = coancestry(problem, out.c);
  // The ceiling formula turned round: 0.0595 against 0.05 gives 0.0095 / 0.95 = 0.01. It is
  // negative when the plan has less coancestry than equal contributions.
  out.implied_rate = (out.optimum_coancestry - out.equal_coancestry) / (1.0 - out.equal_coancestry);
  out.whole = whole_litters(problem, out.c);
  std::vector<double> rounded;
  // Litters back to contributions, by dividing by 2K: 5 litters of a season of 100 are 0.025.
  for (long long l : out.whole) rounded.push_back(static_cast<double>(l) / (2.0 * static_cast<double>(choice.litters)));
  out.rounded_coancestry = coancestry(problem, rounded);
  if (choice.rate) {
    double sum = 0.0;
    for (std::size_t i = 0; i < out.c.size(); ++i) sum += out.c[i] * out.merit[i];
    out.mean_merit = sum;
  }
  for (std::size_t i = 0; i < out.c.size(); ++i) {
    // A candidate whose contribution rounded to no litters does not count as used, even if its `c`
    // is above 0.
    if (out.whole[i] == 0) continue;
    if (out.group[i] == kBoars) {
      ++out.boars_used;
      out.largest_boar_litters = std::max(out.largest_boar_litters, out.whole[i]);
    } else {
      ++out.sows_used;
    }
  }
  return out;
}

}  // namespace contribuciones
