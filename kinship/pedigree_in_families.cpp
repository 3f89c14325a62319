/*
 * Splits a pedigree into its connected families and renumbers the animals so that each family
 * fills a run of consecutive places. A union-find over the parent links gives every animal a
 * family number, a count of the family sizes gives each family's first place, and one pass in the
 * old order hands out the new places. That pass looks up a parent's new place while writing its
 * offspring, so parents must come before offspring in the input.
 */
#include "kinship/pedigree_in_families.h"

#include <cstddef>
#include <numeric>

namespace kinship {

namespace {

using std::size_t;

// The family of every place, numbered in the order of the families' first
// places, by joining each animal to its parents.
std::vector<int> families(const std::vector<Parents>& parents, int& count) {
  std::vector<int> root(parents.size());
  std::iota(root.begin(), root.end(), 0);
  auto find = [&](int x) {
    while (root[static_cast<size_t>(x)] != x) {
      // Each place passed is pointed at its grandparent, which shortens the chain for later
      // searches.
      root[static_cast<size_t>(x)] = root[static_cast<size_t>(root[static_cast<size_t>(x)])];
      x = root[static_cast<size_t>(x)];
    }
    return x;
  };
  auto join = [&](int a, int b) {
    if (b == 0) return;
    a = find(a), b = find(b);
    // The lower root wins, so a family's root is its first place.
    if (a != b) root[static_cast<size_t>(a > b ? a : b)] = a > b ? b : a;
  };
  for (size_t x = 1; x < parents.size(); ++x) {
    join(static_cast<int>(x), parents[x].sire);
    join(static_cast<int>(x), parents[x].dam);
  }
  std::vector<int> family(parents.size(), -1);
  count = 0;
  for (size_t x = 1; x < parents.size(); ++x) {
    const auto r = static_cast<size_t>(find(static_cast<int>(x)));
    if (family[r] < 0) family[r] = count++;
    family[x] = family[r];
  }
  return family;
}

}  // namespace

PedigreeInFamilies in_families(const PedigreeOfChosen& part, const std::vector<double>& mendelian) {
  int count = 0;
  const std::vector<int> family = families(part.parents, count);
  std::vector<int> next_place(static_cast<size_t>(count) + 1, 0);
  // Sizes are counted one slot up, so that with slot 0 set to 1 the running sum gives first
  // places: families of 3 and 2 animals give 1, 4, 6.
  for (size_t x = 1; x < family.size(); ++x) ++next_place[static_cast<size_t>(family[x]) + 1];
  next_place[0] = 1;
  std::partial_sum(next_place.begin(), next_place.end(), next_place.begin());
  const std::vector<int> first_place = next_place;

  PedigreeInFamilies out;
  const size_t size = part.parents.size();
  std::vector<int> place(size, 0);
  out.parents.assign(size, Parents{});
  out.mendelian.assign(size, 0.0);
  out.family_start.assign(size, 0);
  for (size_t x = 1; x < size; ++x) {
    const auto f = static_cast<size_t>(family[x]);
    const int to = next_place[f]++;
    place[x] = to;
    // place[0] stays 0, so an unknown parent stays unknown.
    out.parents[static_cast<size_t>(to)] = {place[static_cast<size_t>(part.parents[x].sire)],
                                            place[static_cast<size_t>(part.parents[x].dam)]};
    out.mendelian[static_cast<size_t>(to)] = mendelian[x];
    out.family_start[static_cast<size_t>(to)] = first_place[f];
  }
  for (int p : part.chosen_place) out.chosen_place.push_back(place[static_cast<size_t>(p)]);
  return out;
}

}  // namespace kinship
