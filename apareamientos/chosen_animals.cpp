/*
 * Cuts a herd table down to a given number of animals and words the notice about it. Rows are
 * first gathered into tattoo groups, the unit in which animals are taken; a walk from the active
 * groups up through sires and dams gives each group its generation, and a greedy pass then marks
 * the groups that fit. From those marks come the ascending row list, the counts and the links cut,
 * on which chosen_table and chosen_animals_notice work. Rows count from 1, and 0 stands for an
 * unknown parent.
 */
#include "apareamientos/chosen_animals.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "common/code_page_text.h"
#include "common/guide_name.h"
#include "pedigree/tattoo_table.h"

namespace apareamientos {
namespace {

constexpr int kNone = -1;

// The animals grouped by tattoo: group g holds rows members[start[g]] ..
// members[start[g + 1] - 1], in file order.
struct TattooGroups {
  std::vector<int> group_of;  // by row; [0] unused
  // Holds one entry more than there are groups, so that start[g + 1] is valid for the last group
  // too; count() subtracts it again.
  std::vector<int> start;
  std::vector<int> members;

  int count() const { return static_cast<int>(start.size()) - 1; }
  int size(int g) const { return start[g + 1] - start[g]; }
  int last(int g) const { return members[start[g + 1] - 1]; }
  int first(int g) const { return members[start[g]]; }
  template <typename Visit>
  void for_members(int g, Visit visit) const {
    for (int k = start[g]; k < start[g + 1]; ++k) visit(members[k]);
  }
};

// Numbers the groups by first appearance, so ascending group numbers follow the file order of
// their first rows. pedigree_order relies on this to list the active groups in file order without
// sorting them.
TattooGroups group_by_tattoo(const kinship::AnimalTable& table) {
  const int n = table.animal_count();
  TattooGroups groups;
  groups.group_of.assign(static_cast<std::size_t>(n) + 1, kNone);
  pedigree::TattooTable first_bearer(static_cast<std::size_t>(n));
  int count = 0;
  for (int row = 1; row <= n; ++row) {
    const pedigree::TattooKey key = pedigree::tattoo_key(table[row].tattoo);
    std::int32_t first = first_bearer.first_bearer(key);
    if (first == pedigree::TattooTable::kAbsent) {
      first_bearer.add(key, row);
      groups.group_of[row] = count++;
    } else {
      groups.group_of[row] = groups.group_of[first];
    }
  }
  groups.start.assign(static_cast<std::size_t>(count) + 1, 0);
  // Each size is counted one slot late, so that the running sum turns slot g into the start of
  // group g. With rows 1 and 3 in group 0 and row 2 in group 1, start goes from 0, 2, 1 to 0, 2, 3
  // and members becomes 1, 3, 2.
  for (int row = 1; row <= n; ++row) ++groups.start[groups.group_of[row] + 1];
  std::partial_sum(groups.start.begin(), groups.start.end(), groups.start.begin());
  groups.members.resize(static_cast<std::size_t>(n));
  // A moving copy of the starts: each row goes to its group's next free slot, and start itself
  // stays intact for the lookups. Filling by ascending row makes first() the lowest row and last()
  // the highest.
  std::vector<int> next(groups.start.begin(), groups.start.end() - 1);
  for (int row = 1; row <= n; ++row) groups.members[next[groups.group_of[row]]++] = row;
  return groups;
}

// Generations above the active animals by group: 0 for a group with an
// active animal, 1 for a parent's, ...; kNone outside their pedigree. Gives
// the groups of the pedigree, active ones first, then nearest first and in
// file order within a generation.
std::vector<int> pedigree_order(const kinship::AnimalTable& table, const TattooGroups& groups,
                                std::vector<int>& generation) {
  generation.assign(static_cast<std::size_t>(groups.count()), kNone);
  std::vector<int> order;
  for (int g = 0; g < groups.count(); ++g) {
    bool active = false;
    // One active bearer makes the whole group generation 0, since the group is kept or left out as
    // one.
    groups.for_members(g, [&](int row) { active = active || table[row].active(); });
    if (active) {
      generation[g] = 0;
      order.push_back(g);
    }
  }
  const std::size_t active_groups = order.size();
  // Breadth-first walk in which order is both the queue and the result. It goes by index because
  // push_back may reallocate the vector and would invalidate iterators.
  for (std::size_t next = 0; next < order.size(); ++next) {
    const int g = order[next];
    groups.for_members(g, [&](int row) {
      for (int parent : {table[row].sire, table[row].dam}) {
        if (parent == 0) continue;
        int pg = groups.group_of[parent];
        // The first visit gives the shortest distance to an active group, so later and longer
        // paths are ignored. It also lets each group enter the queue once, which ends the walk
        // even if parent links form a loop.
        if (generation[pg] != kNone) continue;
        generation[pg] = generation[g] + 1;
        order.push_back(pg);
      }
    });
  }
  // The walk already yields ascending generations, but within one the groups stand in the order
  // their offspring were visited; the sort puts them in file order. The active groups at the front
  // are left out of it.
  std::stable_sort(order.begin() + static_cast<std::ptrdiff_t>(active_groups), order.end(), [&](int a, int b) {
    return generation[a] != generation[b] ? generation[a] < generation[b] : groups.first(a) < groups.first(b);
  });
  return order;
}

// Takes the groups in the order given while they fit whole.
void take_while_room(const TattooGroups& groups, const std::vector<int>& order, std::vector<char>& kept_group,
                     std::size_t& room) {
  for (int g : order) {
    if (room == 0) return;
    const auto size = static_cast<std::size_t>(groups.size(g));
    // Passing over a group that is too big does not end the search, as a smaller one further on
    // may still fit: with room for 3 and sizes 2, 2, 1, the first and third are taken.
    if (kept_group[g] || size > room) continue;
    kept_group[g] = 1;
    room -= size;
  }
}

// Ranks a group by its last row, hence by its youngest bearer, given that genea.dat is in order of
// birth.
void latest_born_first(const TattooGroups& groups, std::vector<int>& order) {
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return groups.last(a) > groups.last(b); });
}

// Kept animals of the active pedigree with an ancestor left out: a parent
// left out, or a kept parent so cut short, spread from parents to offspring.
std::vector<char> cut_short(const kinship::AnimalTable& table, const std::vector<char>& kept,
                            const std::vector<char>& in_pedigree, std::size_t& links_cut) {
  const int n = table.animal_count();
  std::vector<char> cut(static_cast<std::size_t>(n) + 1, 0);
  // Two entries more than there are animals: rows start at 1, and the count for parent n goes into
  // slot n + 1.
  std::vector<int> offspring_start(static_cast<std::size_t>(n) + 2, 0);
  std::vector<int> spreading;
  auto counted = [&](int row) { return kept[row] && in_pedigree[row]; };
  for (int row = 1; row <= n; ++row) {
    if (!counted(row)) continue;
    for (int parent : {table[row].sire, table[row].dam}) {
      if (parent == 0) continue;
      if (!kept[parent]) {
        // Counts links, not animals: a row with both parents left out adds two here but is pushed
        // only once, thanks to the test on cut before it is set.
        ++links_cut;
        if (!cut[row]) spreading.push_back(row);
        cut[row] = 1;
      } else {
        ++offspring_start[parent + 1];
      }
    }
  }
  std::partial_sum(offspring_start.begin(), offspring_start.end(), offspring_start.begin());
  std::vector<int> offspring(static_cast<std::size_t>(offspring_start.back()));
  std::vector<int> next(offspring_start.begin(), offspring_start.end() - 1);
  for (int row = 1; row <= n; ++row) {
    if (!counted(row)) continue;
    for (int parent : {table[row].sire, table[row].dam}) {
      if (parent != 0 && kept[parent]) offspring[next[parent]++] = row;
    }
  }
  // Each row is marked before it is pushed, so it is handled once however many of its ancestors
  // are cut, and the loop ends.
  while (!spreading.empty()) {
    const int row = spreading.back();
    spreading.pop_back();
    for (int k = offspring_start[row]; k < offspring_start[row + 1]; ++k) {
      const int child = offspring[k];
      if (cut[child]) continue;
      cut[child] = 1;
      spreading.push_back(child);
    }
  }
  return cut;
}

}  // namespace

ChosenAnimals choose_animals(const kinship::AnimalTable& whole, std::size_t room) {
  const int n = whole.animal_count();
  ChosenAnimals result;
  result.listed = static_cast<std::size_t>(n);
  TattooGroups groups = group_by_tattoo(whole);
  std::vector<int> generation;
  std::vector<int> order = pedigree_order(whole, groups, generation);

  std::vector<char> kept_group(static_cast<std::size_t>(groups.count()), 0);
  std::size_t active_size = 0;
  std::vector<int> active_groups;
  for (int g : order) {
    // The active groups stand at the front of order, so the first later generation ends the count.
    if (generation[g] != 0) break;
    active_groups.push_back(g);
    // Counts every bearer in the group, active or not, because the group takes up that much room
    // when kept.
    active_size += static_cast<std::size_t>(groups.size(g));
  }
  std::size_t left = room;
  if (active_size > room) {
    latest_born_first(groups, active_groups);
    take_while_room(groups, active_groups, kept_group, left);
  } else {
    // The active groups come first in order and fit together, so they all get in before an
    // ancestor is considered. With room for 5, 3 active animals and 4 ancestors, all of different
    // tattoos, the 3 and the 2 nearest ancestors are kept.
    take_while_room(groups, order, kept_group, left);
    std::vector<int> others;
    for (int g = 0; g < groups.count(); ++g) {
      if (generation[g] == kNone) others.push_back(g);
    }
    latest_born_first(groups, others);
    take_while_room(groups, others, kept_group, left);
  }

  std::vector<char> kept(static_cast<std::size_t>(n) + 1, 0);
  std::vector<char> in_pedigree(static_cast<std::size_t>(n) + 1, 0);
  for (int row = 1; row <= n; ++row) {
    const int g = groups.group_of[row];
    kept[row] = kept_group[g];
    in_pedigree[row] = generation[g] != kNone;
    const bool active = whole[row].active();
    if (groups.size(g) > 1) (kept[row] ? result.shared_tattoo_kept : result.shared_tattoo_left_out) += 1;
    if (active && !kept[row]) ++result.active_left_out;
    if (!kept[row]) continue;
    result.rows.push_back(row);
    // Each kept row falls into one of the three counts, tested in this order, so an active animal
    // that is also an ancestor counts as active and the counts add up to rows.size().
    if (active) {
      ++result.active;
    } else if (in_pedigree[row]) {
      ++result.ancestors;
    } else {
      ++result.others;
    }
  }
  std::vector<char> cut = cut_short(whole, kept, in_pedigree, result.links_cut);
  for (int row : result.rows) result.active_cut_short += whole[row].active() && cut[row];
  return result;
}

kinship::AnimalTable chosen_table(const kinship::AnimalTable& whole, const std::vector<int>& rows) {
  std::vector<int> new_row(static_cast<std::size_t>(whole.animal_count()) + 1, 0);
  // Old row to new row, with 0 for animals left out. For rows 2, 5 and 9, an animal at 9 with sire
  // 5 and dam 3 becomes row 3 with sire 2 and dam 0. Entry 0 stays 0, so an unknown parent stays
  // unknown.
  for (std::size_t k = 0; k < rows.size(); ++k) new_row[rows[k]] = static_cast<int>(k) + 1;
  // Starts with an empty record in slot 0, so that the first animal lands on row 1 as the
  // renumbering expects.
  std::vector<pedigree::CodedPedigreeRecord> records(1);
  records.reserve(rows.size() + 1);
  for (int row : rows) {
    const kinship::Animal& animal = whole[row];
    records.push_back({.code = animal.code,
                       .sire = new_row[animal.sire],
                       .dam = new_row[animal.dam],
                       .birth_year = animal.birth_year,
                       .status = animal.status,
                       .sex = animal.sex,
                       .tattoo = animal.tattoo});
  }
  return kinship::AnimalTable(std::move(records));
}

std::string chosen_animals_notice(const ChosenAnimals& chosen, std::size_t room) {
  auto count = [](std::size_t number) { return std::to_string(number); };
  auto animals = [&](std::size_t number, std::string_view one, std::string_view many) {
    return count(number) + " " + std::string(number == 1 ? one : many);
  };
  // The text has to begin with "Aviso": report_heading in apareamientos.cpp cuts that many
  // characters off and puts "AVISO" in their place.
  std::string text = "Aviso: genea.dat tiene " + count(chosen.listed) +
                     " animales y el programa de apareamientos trabaja como mucho con " + count(room) +
                     " (su matriz de parentescos); toma " + count(chosen.rows.size()) + ": " +
                     animals(chosen.active, "activo", "activos") + ", " +
                     animals(chosen.ancestors, "antepasado de activos", "antepasados de activos");
  if (chosen.others > 0) {
    text += " y ";
    text += animals(chosen.others, "animal más"_cp, "animales más"_cp) + ", los nacidos más recientemente"_cp;
  }
  // The rows are a subset of those listed, so this unsigned subtraction cannot wrap: 6200 listed
  // and 5000 taken give 1200.
  text += ". Quedan fuera " + count(chosen.listed - chosen.rows.size());
  if (chosen.active_left_out > 0) {
    text += " (entre ellos, ";
    text += animals(chosen.active_left_out, "animal activo", "animales activos") + ")";
  }
  text += ". Padres o madres cortados en la genealogía de los activos: "_cp + count(chosen.links_cut) + ".";
  if (chosen.shared_tattoo_kept + chosen.shared_tattoo_left_out > 0) {
    text += " Los animales que comparten tatuaje se toman o se dejan juntos: "_cp + count(chosen.shared_tattoo_kept) +
            " tomados y " + count(chosen.shared_tattoo_left_out) + " fuera.";
  }
  if (chosen.active_cut_short > 0) {
    text += " ";
    text += animals(chosen.active_cut_short, "animal activo queda", "animales activos quedan") +
            " con la genealogía incompleta en este programa: su consanguinidad y sus parentescos salen aquí más"_cp
            " bajos de lo que son (vea en "_cp +
            std::string(herd::kGuideAsStaffHaveIt) + " el apartado \"Más de 5000 animales o partos\")."_cp;
  }
  return text;
}

}  // namespace apareamientos
