/*
 * Finds animals born no later than a parent, tattoos used as both sire and dam, and repeated
 * tattoos. Each check first gathers tattoos in a hash map and then walks the animals by position,
 * so results follow the pedigree and not the map's order. The map keys are views into the strings
 * of `animals`, which must stay unchanged while a check runs, its `visit` calls included.
 */
#include "recodifica/pedigree_checks.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace recodifica {

std::vector<bool> find_born_before_parent(const Animals& animals, const std::vector<std::int32_t>& day_numbers) {
  // An animal is born on or before one of the animals with its parent's
  // tattoo exactly when it is born on or before the latest of them.
  std::unordered_map<std::string_view, std::int32_t> latest_birth;
  for (std::size_t j = 0; j < animals.size(); ++j) {
    auto [entry, added] = latest_birth.try_emplace(animals[j].tattoo, day_numbers[j]);
    // Bearers of one tattoo born on days 100 and 250 leave 250, so a child born on day 200 is
    // flagged.
    if (!added) entry->second = std::max(entry->second, day_numbers[j]);
  }
  auto born_before = [&](std::size_t i, const std::string& parent) {
    auto found = latest_birth.find(parent);
    // Equal days count, so an animal that names its own tattoo as parent is flagged. A parent
    // field that matches no tattoo flags nothing.
    return found != latest_birth.end() && day_numbers[i] <= found->second;
  };
  std::vector<bool> flagged(animals.size(), false);
  for (std::size_t i = 0; i < animals.size(); ++i) {
    flagged[i] = born_before(i, animals[i].sire) || born_before(i, animals[i].dam);
  }
  return flagged;
}

void for_each_sire_and_dam_pair(const Animals& animals, const std::function<void(const SireAndDam&)>& visit) {
  std::unordered_map<std::string_view, std::vector<std::size_t>> dam_of;
  // Positions go in ascending, which gives the order by dam_of within one sire_of.
  for (std::size_t j = 0; j < animals.size(); ++j) dam_of[animals[j].dam].push_back(j);
  for (std::size_t i = 0; i < animals.size(); ++i) {
    // Testing the sire is enough: the dam field it meets is the same text.
    if (pedigree::is_unknown_parent(animals[i].sire)) continue;
    auto found = dam_of.find(animals[i].sire);
    if (found == dam_of.end()) continue;
    for (std::size_t j : found->second) visit({i, j});
  }
}

std::size_t for_each_sire_and_dam_pair(const Animals& animals, std::size_t per_tattoo,
                                       const std::function<void(const SireAndDam&)>& visit) {
  std::unordered_map<std::string_view, std::vector<std::size_t>> dam_of;
  for (std::size_t j = 0; j < animals.size(); ++j) dam_of[animals[j].dam].push_back(j);
  std::unordered_map<std::string_view, std::size_t> handed;
  std::size_t left = 0;
  for (std::size_t i = 0; i < animals.size(); ++i) {
    if (pedigree::is_unknown_parent(animals[i].sire)) continue;
    auto found = dam_of.find(animals[i].sire);
    if (found == dam_of.end()) continue;
    // The count lasts across the sires of one tattoo. With per_tattoo 100 and 60 dam fields, the
    // first sire hands over 60 pairs, the second 40, and 20 are added to `left`.
    std::size_t& count = handed[animals[i].sire];
    const std::size_t room = per_tattoo - std::min(per_tattoo, count);
    const std::size_t taken = std::min(room, found->second.size());
    for (std::size_t k = 0; k < taken; ++k) visit({i, found->second[k]});
    count += taken;
    left += found->second.size() - taken;
  }
  return left;
}

std::vector<bool> find_sire_and_dam_animals(const Animals& animals) {
  std::unordered_map<std::string_view, bool> used_as_sire;
  for (const auto& animal : animals) {
    if (!pedigree::is_unknown_parent(animal.sire)) used_as_sire[animal.sire] = true;
  }
  std::unordered_map<std::string_view, bool> used_as_dam;
  for (const auto& animal : animals) {
    // Unknown parents never entered used_as_sire, so they cannot enter used_as_dam either.
    if (used_as_sire.count(animal.dam) != 0) used_as_dam[animal.dam] = true;
  }
  std::vector<bool> marked(animals.size(), false);
  for (std::size_t i = 0; i < animals.size(); ++i) {
    marked[i] = used_as_dam.count(animals[i].sire) != 0 || used_as_dam.count(animals[i].dam) != 0;
  }
  return marked;
}

std::vector<SireAndDam> find_sire_and_dam_pairs(const Animals& animals) {
  std::vector<SireAndDam> pairs;
  for_each_sire_and_dam_pair(animals, [&](const SireAndDam& pair) { pairs.push_back(pair); });
  return pairs;
}

std::vector<std::size_t> find_repeated_tattoos(const Animals& animals) {
  std::unordered_map<std::string_view, int> count;
  for (const auto& animal : animals) ++count[animal.tattoo];
  std::vector<std::size_t> repeated;
  for (std::size_t i = 0; i < animals.size(); ++i) {
    if (count[animals[i].tattoo] != 1) repeated.push_back(i);
  }
  return repeated;
}

}  // namespace recodifica
