/*
 * Picks which animals of an overlong pedigree list go on and words the notice about the rest.
 * choose_kept_animals indexes the list by tattoo, climbs from the active animals to their
 * ancestors, fills the available room in order of need, and then measures what the selection cut
 * from the kept pedigrees. Animals are handled throughout as positions in the caller's list, which
 * is never changed or reordered. kept_animals_notice only formats the resulting counts.
 */
#include "pedigree/kept_animals.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "common/code_page_text.h"
#include "common/guide_name.h"

namespace pedigree {
namespace {

// Negative because 0 is a valid position and also a valid generation.
constexpr std::int32_t kNone = -1;

// Every animal's position grouped by tattoo: the first bearer of each tattoo
// from an open-addressing table, the next bearers through `next_bearer`.
class TattooIndex {
 public:
  explicit TattooIndex(std::span<const DatedPedigreeRecord> animals)
      : animals_(animals), next_bearer_(animals.size(), kNone) {
    // A power of two lets find_slot wrap with a mask, and at least twice as many slots as animals
    // leaves empty ones to end each search. For 6000 animals the size doubles from 16 to 16384.
    std::size_t size = 16;
    while (size < 2 * animals.size()) size *= 2;
    slots_.assign(size, kNone);
    // Indexed by the first bearer, this holds the tail of its chain, so a repeat is appended
    // without walking the chain. If positions 2, 5 and 9 share a tattoo, the slot keeps 2 and the
    // links run 2, 5, 9, kNone.
    std::vector<std::int32_t> last_bearer(animals.size(), kNone);
    for (std::size_t i = 0; i < animals.size(); ++i) {
      std::size_t slot = find_slot(animals[i].record.tattoo);
      if (slots_[slot] == kNone) {
        slots_[slot] = static_cast<std::int32_t>(i);
        last_bearer[i] = static_cast<std::int32_t>(i);
      } else {
        std::int32_t first = slots_[slot];
        next_bearer_[static_cast<std::size_t>(last_bearer[static_cast<std::size_t>(first)])] =
            static_cast<std::int32_t>(i);
        last_bearer[static_cast<std::size_t>(first)] = static_cast<std::int32_t>(i);
      }
    }
  }

  // The first animal that bears the tattoo named by a parent field; kNone for
  // the unknown-parent mark or a tattoo that no animal bears.
  std::int32_t first_bearer(std::string_view parent) const {
    if (is_unknown_parent(parent)) return kNone;
    return slots_[find_slot(parent)];
  }
  std::int32_t next_bearer(std::int32_t animal) const { return next_bearer_[static_cast<std::size_t>(animal)]; }

 private:
  static std::size_t hash(std::string_view tattoo) {
    std::uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : tattoo) h = (h ^ c) * 1099511628211ULL;
    // Folds high bits into the low ones, since the mask in find_slot keeps only low bits.
    return static_cast<std::size_t>(h ^ (h >> 29));
  }
  std::size_t find_slot(std::string_view tattoo) const {
    std::size_t mask = slots_.size() - 1;
    // Steps to the next slot on a collision and returns either the slot of this tattoo or the
    // empty one where it would go, so the constructor and first_bearer can share it.
    for (std::size_t slot = hash(tattoo) & mask;; slot = (slot + 1) & mask) {
      std::int32_t held = slots_[slot];
      if (held == kNone || animals_[static_cast<std::size_t>(held)].record.tattoo == tattoo) return slot;
    }
  }

  // A view, not a copy: the list must outlive the index and its tattoos must not change meanwhile.
  std::span<const DatedPedigreeRecord> animals_;
  std::vector<std::int32_t> slots_;
  std::vector<std::int32_t> next_bearer_;
};

template <typename Visit>
void for_each_parent(const TattooIndex& index, const TextPedigreeRecord& record, Visit visit) {
  // An animal named as both sire and dam is visited twice, so visitors must tolerate repeats.
  for (const std::string* field : {&record.sire, &record.dam}) {
    for (std::int32_t p = index.first_bearer(*field); p != kNone; p = index.next_bearer(p)) visit(p);
  }
}

bool is_active(const DatedPedigreeRecord& animal) { return animal.record.status == '1'; }

// Latest birth first; equal days in list order.
void keep_latest_born(std::span<const DatedPedigreeRecord> animals, std::vector<std::int32_t>& candidates,
                      std::size_t count) {
  count = std::min(count, candidates.size());
  auto later = [&](std::int32_t a, std::int32_t b) {
    std::int32_t day_a = animals[static_cast<std::size_t>(a)].day_number;
    std::int32_t day_b = animals[static_cast<std::size_t>(b)].day_number;
    // partial_sort is not stable; comparing positions on equal days keeps the choice the same on
    // every run.
    return day_a != day_b ? day_a > day_b : a < b;
  };
  std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(count), candidates.end(),
                    later);
  candidates.resize(count);
}

}  // namespace

KeptAnimals choose_kept_animals(std::span<const DatedPedigreeRecord> animals, std::size_t room) {
  const std::size_t n = animals.size();
  KeptAnimals result;
  result.listed = n;
  TattooIndex index(animals);

  // Generations above the active animals: 0 for an active animal, 1 for a
  // parent, 2 for a grandparent, ...; kNone outside their pedigree.
  std::vector<std::int32_t> generation(n, kNone);
  std::vector<std::int32_t> pedigree_order;  // active animals, then ancestors nearest first
  for (std::size_t i = 0; i < n; ++i) {
    if (is_active(animals[i])) {
      generation[i] = 0;
      pedigree_order.push_back(static_cast<std::int32_t>(i));
    }
  }
  const std::size_t active_count = pedigree_order.size();
  // Breadth-first climb over a list that grows while it is read. It goes by index because
  // push_back may move the storage and would invalidate iterators.
  for (std::size_t next = 0; next < pedigree_order.size(); ++next) {
    std::int32_t animal = pedigree_order[next];
    for_each_parent(index, animals[static_cast<std::size_t>(animal)].record, [&](std::int32_t parent) {
      // The first visit comes by the shortest path, so an animal that is both parent and
      // grandparent stays at 1 and an active parent stays at 0. It also ends the climb if a
      // pedigree loops back on itself.
      if (generation[static_cast<std::size_t>(parent)] != kNone) return;
      generation[static_cast<std::size_t>(parent)] = generation[static_cast<std::size_t>(animal)] + 1;
      pedigree_order.push_back(parent);
    });
  }
  // Within a generation, list order.
  std::stable_sort(pedigree_order.begin() + static_cast<std::ptrdiff_t>(active_count), pedigree_order.end(),
                   [&](std::int32_t a, std::int32_t b) {
                     std::int32_t ga = generation[static_cast<std::size_t>(a)];
                     std::int32_t gb = generation[static_cast<std::size_t>(b)];
                     // The climb already yields rising generations; this sort only settles the
                     // order inside each one. The active animals before active_count are left
                     // alone, being in list order already.
                     return ga != gb ? ga < gb : a < b;
                   });

  std::vector<char> kept(n, 0);
  // With too many active animals there is no room for ancestors: one is kept only if it is itself
  // active and among those chosen.
  if (active_count > room) {
    std::vector<std::int32_t> active(pedigree_order.begin(),
                                     pedigree_order.begin() + static_cast<std::ptrdiff_t>(active_count));
    keep_latest_born(animals, active, room);
    for (std::int32_t a : active) kept[static_cast<std::size_t>(a)] = 1;
  } else {
    // With room 5000, 3000 active animals and 2500 ancestors, take is 5000 and the 500 at the end,
    // the most distant, stay out. With 1000 ancestors take is 4000, leaving 1000 places for
    // others.
    std::size_t take = std::min(room, pedigree_order.size());
    for (std::size_t k = 0; k < take; ++k) kept[static_cast<std::size_t>(pedigree_order[k])] = 1;
    if (take < room) {
      std::vector<std::int32_t> others;
      for (std::size_t i = 0; i < n; ++i) {
        if (generation[i] == kNone) others.push_back(static_cast<std::int32_t>(i));
      }
      keep_latest_born(animals, others, room - take);
      for (std::int32_t o : others) kept[static_cast<std::size_t>(o)] = 1;
    }
  }

  for (std::size_t i = 0; i < n; ++i) {
    (kept[i] ? result.kept : result.left_out).push_back(i);
    if (generation[i] == 0) (kept[i] ? result.active : result.active_left_out) += 1;
    if (!kept[i]) continue;
    if (generation[i] > 0) ++result.ancestors;
    if (generation[i] == kNone) ++result.others;
  }

  // Cut links of the active pedigree, and the kept animals whose pedigree
  // lost an ancestor (a parent left out, or a kept parent whose own pedigree
  // did), spread from parents to offspring.
  std::vector<char> cut_short(n, 0);
  std::vector<std::int32_t> spreading;
  for (std::size_t i : result.kept) {
    // Animals kept merely to fill the room do not count towards cut links.
    if (generation[i] == kNone) continue;
    for (const std::string* field : {&animals[i].record.sire, &animals[i].record.dam}) {
      std::int32_t first = index.first_bearer(*field);
      if (first == kNone) continue;
      bool found_kept = false;
      for (std::int32_t p = first; p != kNone; p = index.next_bearer(p)) {
        // Two different tests: one left-out bearer is enough to mark the animal as cut short, but
        // the link counts as cut only if no bearer was kept. With two bearers and one kept,
        // cut_short is set and links_cut stays unchanged.
        if (kept[static_cast<std::size_t>(p)])
          found_kept = true;
        else if (!cut_short[i]) {
          cut_short[i] = 1;
          spreading.push_back(static_cast<std::int32_t>(i));
        }
      }
      if (!found_kept) ++result.links_cut;
    }
  }
  if (!spreading.empty()) {
    // Offspring of each kept animal of the active pedigree, to spread the cut.
    std::vector<std::vector<std::int32_t>> offspring(n);
    for (std::size_t i : result.kept) {
      if (generation[i] == kNone) continue;
      for_each_parent(index, animals[i].record, [&](std::int32_t parent) {
        if (kept[static_cast<std::size_t>(parent)])
          offspring[static_cast<std::size_t>(parent)].push_back(static_cast<std::int32_t>(i));
      });
    }
    // Carries the mark down to descendants: if a grandparent was left out, the kept parent starts
    // the list and its kept child is marked here. Marking before pushing means each animal enters
    // once, so the loop ends even with repeated offspring or circular pedigrees.
    while (!spreading.empty()) {
      std::int32_t animal = spreading.back();
      spreading.pop_back();
      for (std::int32_t child : offspring[static_cast<std::size_t>(animal)]) {
        if (cut_short[static_cast<std::size_t>(child)]) continue;
        cut_short[static_cast<std::size_t>(child)] = 1;
        spreading.push_back(child);
      }
    }
  }
  // Adds 1 only for active animals; marked ancestors served just to pass the cut on.
  for (std::size_t i : result.kept) result.active_cut_short += generation[i] == 0 && cut_short[i];
  return result;
}

std::string kept_animals_notice(const KeptAnimals& kept, std::size_t room) {
  auto count = [](std::size_t number) { return std::to_string(number); };
  auto animals = [&](std::size_t number, std::string_view one, std::string_view many) {
    // Only 1 takes the singular: "1 activo", but "0 activos".
    return count(number) + " " + std::string(number == 1 ? one : many);
  };
  std::string text = "Aviso: genea.txt tiene " + count(kept.listed) + " animales y en geneaord.txt caben " +
                     count(room) + "; ordena guarda " + count(kept.kept.size()) + ": " +
                     animals(kept.active, "activo", "activos") + ", " +
                     animals(kept.ancestors, "antepasado de activos", "antepasados de activos");
  if (kept.others > 0) {
    text += " y ";
    text += animals(kept.others, "animal más"_cp, "animales más"_cp) + ", los nacidos más recientemente"_cp;
  }
  text += ". Quedan fuera ";
  text += count(kept.left_out.size()) + ", escritos en " + std::string(kLeftOutFile);
  if (kept.active_left_out > 0) {
    text += " (entre ellos, ";
    text += animals(kept.active_left_out, "animal activo", "animales activos") + ")";
  }
  text += ". Padres o madres cortados en la genealogía de los activos: "_cp + count(kept.links_cut) + ".";
  // Optional clauses appear only for non-zero counts, while the cut links above are always stated,
  // even as 0.
  if (kept.active_cut_short > 0) {
    text += " ";
    text += animals(kept.active_cut_short, "animal activo queda", "animales activos quedan") +
            " con la genealogía incompleta: su consanguinidad y sus parentescos salen más bajos de lo que son"_cp
            " (vea en "_cp +
            std::string(herd::kGuideAsStaffHaveIt) + " el apartado \"Más de 5000 animales o partos\")."_cp;
  }
  return text;
}

}  // namespace pedigree
