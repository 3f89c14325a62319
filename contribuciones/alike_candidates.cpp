/*
 * Finds candidates that are interchangeable and levels their contributions. Families are first
 * gathered by an exact key, which is cheap, and only within a family are rows of H compared, pair
 * by pair. The classes hold candidate indices, so the vector given to even_out() must be in the
 * same candidate order as the problem.
 */
#include "contribuciones/alike_candidates.h"

#include <map>
#include <tuple>
#include <utility>

namespace contribuciones {

namespace {

// Columns a and b are skipped because each row has its own diagonal in one of them; the two
// diagonals are compared with each other instead.
bool same_rows(const ContributionProblem& problem, int a, int b) {
  if (problem.at(a, a) != problem.at(b, b)) return false;
  const kinship::RelationshipRows& h = problem.h;
  if (!h.sparse()) {
    const float* ra = h.dense_row(a);
    const float* rb = h.dense_row(b);
    for (int k = 0; k < problem.n; ++k) {
      if (k != a && k != b && ra[k] != rb[k]) return false;
    }
    return true;
  }
  // The elements that are not 0 but at a and b, in column order.
  auto others = [&](int i) {
    std::vector<std::pair<int, float>> out;
    h.for_each_in_row(i, [&](int k, float element) {
      if (k != a && k != b) out.emplace_back(k, element);
    });
    return out;
  };
  return others(a) == others(b);
}

}  // namespace

std::vector<std::vector<int>> alike_classes(const ContributionProblem& problem, const std::vector<Parentage>& parents) {
  using Key = std::tuple<int, std::int32_t, std::int32_t, long long, double>;
  std::map<Key, std::vector<int>> families;
  for (int i = 0; i < problem.n; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    // Without this, candidates with parents 0 and 0 would share a key and pass for full sibs.
    if (parents[k].sire <= 0 || parents[k].dam <= 0) continue;
    families[{problem.group[k], parents[k].sire, parents[k].dam, problem.most[k], problem.merit[k]}].push_back(i);
  }
  std::vector<std::vector<int>> classes;
  for (auto& [key, members] : families) {
    // Members alike with the first form a class; the rest are tried again.
    while (members.size() >= 2) {
      // Each pass takes out at least the first member, so the loop ends. With {3, 5, 8, 9}, where
      // 3 is like 8 and 5 like 9, the first pass gives {3, 8} and leaves {5, 9} for the second.
      std::vector<int> alike = {members.front()};
      std::vector<int> rest;
      for (std::size_t m = 1; m < members.size(); ++m) {
        (same_rows(problem, members.front(), members[m]) ? alike : rest).push_back(members[m]);
      }
      if (alike.size() >= 2) classes.push_back(alike);
      members = rest;
    }
  }
  return classes;
}

void even_out(const std::vector<std::vector<int>>& classes, std::vector<double>& c) {
  for (const std::vector<int>& members : classes) {
    bool equal = true;
    double sum = 0.0;
    for (int i : members) {
      sum += c[static_cast<std::size_t>(i)];
      equal = equal && c[static_cast<std::size_t>(i)] == c[static_cast<std::size_t>(members.front())];
    }
    // Equal values are left alone, as their computed mean may differ in the last bit: three times
    // 0.1, summed and divided by 3, gives 0.10000000000000002.
    if (equal) continue;
    const double mean = sum / static_cast<double>(members.size());
    for (int i : members) c[static_cast<std::size_t>(i)] = mean;
  }
}

}  // namespace contribuciones
