#include "tools/herd_generator/tattoos.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "tools/herd_generator/breeding.h"

namespace herd_generator {
namespace {

constexpr const char* kFarmCodes[kFarms] = {"SA014", "BA102", "CC037", "HU056", "CO021", "SE088"};
constexpr int kSharedEarTagPercent = 3;

std::string six_digits(int serial) {
  char text[8];
  std::snprintf(text, sizeof text, "%06d", serial % 1000000);
  return text;
}

std::vector<int> in_birth_order(const Herd& herd) {
  std::vector<int> order(herd.animals.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return herd.animals[a].birth < herd.animals[b].birth; });
  return order;
}

}  // namespace

const char* farm_code(int farm) { return kFarmCodes[farm % kFarms]; }

int name_animals(Herd& herd, RandomSource& random) {
  // Farm f numbers from (f + 1) * 100000 on, with small gaps where piglets
  // were tagged and not registered, so no two farms' numbers meet.
  std::vector<int> next_serial(kFarms);
  for (int farm = 0; farm < kFarms; ++farm) next_serial[farm] = (farm + 1) * 100000 + random.below(20000);
  std::set<std::string> tattoos;
  std::vector<int> named;
  int shared = 0;
  for (int index : in_birth_order(herd)) {
    Animal& animal = herd.animals[index];
    bool may_share = !animal.founder && !animal.breeding && !animal.is_parent && !named.empty();
    if (may_share && random.chance(kSharedEarTagPercent)) {
      const Animal& other = herd.animals[named[random.below(static_cast<int>(named.size()))]];
      std::string tattoo = farm_code(animal.farm) + other.ear_tag;
      if (other.farm != animal.farm && tattoos.insert(tattoo).second) {
        animal.ear_tag = other.ear_tag;
        animal.tattoo = tattoo;
        named.push_back(index);
        ++shared;
        continue;
      }
    }
    // In a herd of hundreds of thousands a farm's numbers reach those of the
    // next farm, and so a tattoo already given to a shared ear tag: passed over.
    do {
      next_serial[animal.farm] += random.between(1, 3);
      animal.ear_tag = six_digits(next_serial[animal.farm]);
      animal.tattoo = farm_code(animal.farm) + animal.ear_tag;
    } while (!tattoos.insert(animal.tattoo).second);
    named.push_back(index);
  }
  return shared;
}

}  // namespace herd_generator
