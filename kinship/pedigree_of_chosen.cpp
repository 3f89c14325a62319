/*
 * Cuts a pedigree down to the chosen rows and their ancestors and numbers what is left from 1. A
 * walk up the parent links marks the rows, then a pass in ascending row order gives each marked
 * row the next place, so that a parent already has its place when its offspring is written.
 */
#include "kinship/pedigree_of_chosen.h"

#include <cstddef>

namespace kinship {

namespace {

// Marks the chosen rows and every ancestor of theirs.
std::vector<bool> marked_with_ancestors(const std::vector<Parents>& parents, const std::vector<int>& rows) {
  std::vector<bool> marked(parents.size(), false);
  std::vector<int> waiting;
  auto mark = [&](int row) {
    // Marking before the push lets a row wait at most once, however many offspring or repeats lead
    // to it.
    if (row == 0 || marked[static_cast<std::size_t>(row)]) return;
    marked[static_cast<std::size_t>(row)] = true;
    waiting.push_back(row);
  };
  for (int row : rows) mark(row);
  while (!waiting.empty()) {
    const int row = waiting.back();
    waiting.pop_back();
    mark(parents[static_cast<std::size_t>(row)].sire);
    mark(parents[static_cast<std::size_t>(row)].dam);
  }
  return marked;
}

}  // namespace

PedigreeOfChosen pedigree_of_chosen(const AnimalTable& table, const std::vector<int>& rows) {
  const std::vector<Parents> parents = parents_of(table);
  const std::vector<bool> marked = marked_with_ancestors(parents, rows);
  PedigreeOfChosen part;
  part.rows.assign(1, 0);
  part.parents.assign(1, Parents{});
  std::vector<int> place(parents.size(), 0);
  for (int row = 1; row <= table.animal_count(); ++row) {
    if (!marked[static_cast<std::size_t>(row)]) continue;
    // Marked rows 2, 5 and 9 get places 1, 2 and 3.
    place[static_cast<std::size_t>(row)] = part.animal_count() + 1;
    const Parents& p = parents[static_cast<std::size_t>(row)];
    part.rows.push_back(row);
    part.parents.push_back({place[static_cast<std::size_t>(p.sire)], place[static_cast<std::size_t>(p.dam)]});
  }
  for (int row : rows) part.chosen_place.push_back(place[static_cast<std::size_t>(row)]);
  return part;
}

}  // namespace kinship
