#include "tools/herd_generator/service_roster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace herd_generator {
namespace {

// The plain walk the roster stands for: the boars in service in the order
// added, their weights subtracted from the draw until it is passed.
int walked_choice(const std::vector<Animal>& animals, const std::vector<int>& boars, int day, int farm,
                  RandomSource& random) {
  std::vector<int> in_service;
  for (int boar : boars) {
    const Animal& animal = animals[static_cast<std::size_t>(boar)];
    if (animal.service_start <= day && day < animal.culled && (farm < 0 || animal.farm == farm)) {
      in_service.push_back(boar);
    }
  }
  if (in_service.empty()) return -1;
  int total = 0;
  for (int boar : in_service) total += std::max(1, animals[static_cast<std::size_t>(boar)].popularity);
  int pick = random.below(total);
  for (int boar : in_service) {
    pick -= std::max(1, animals[static_cast<std::size_t>(boar)].popularity);
    if (pick < 0) return boar;
  }
  return in_service.back();
}

TEST(ServiceRosterTest, ChoosesTheBoarOfThePlainWalkWithTheSameDraws) {
  RandomSource plan(3);
  std::vector<Animal> animals;
  std::vector<int> boars;
  constexpr int kBoars = 300;
  ServiceRoster roster(animals, kBoars, 3);
  int day = 0;
  for (int step = 0; step < 3000; ++step) {
    if (static_cast<int>(boars.size()) < kBoars && plan.chance(20)) {
      Animal boar;
      boar.sex = 'M';
      boar.farm = plan.below(3);
      boar.service_start = day + plan.between(-50, 200);
      boar.culled = boar.service_start + plan.between(0, 400);
      boar.popularity = plan.below(26);
      animals.push_back(boar);
      boars.push_back(static_cast<int>(animals.size()) - 1);
      roster.add(boars.back());
    }
    // Days mostly go forward; now and then back, as a small herd's do.
    day += plan.chance(3) ? -plan.below(300) : plan.below(5);
    roster.move_to(day);
    int farm = plan.below(4) - 1;  // -1: anywhere
    RandomSource walk(static_cast<std::uint64_t>(step)), tree(static_cast<std::uint64_t>(step));
    int expected = walked_choice(animals, boars, day, farm, walk);
    int count = farm < 0 ? roster.in_service() : roster.in_service_at(farm);
    ASSERT_EQ(count > 0, expected >= 0) << "step " << step;
    if (expected < 0) continue;
    int chosen = farm < 0 ? roster.choose_any(tree) : roster.choose_at(farm, tree);
    ASSERT_EQ(chosen, expected) << "step " << step;
    ASSERT_EQ(walk.next(), tree.next()) << "step " << step;  // the same draws taken
  }
}

}  // namespace
}  // namespace herd_generator
