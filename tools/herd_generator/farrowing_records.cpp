#include "tools/herd_generator/farrowing_records.h"

#include <algorithm>
#include <vector>

namespace herd_generator {
namespace {

constexpr int kMeanWeanedTenths = 95;

int recorded_farrowings(const Herd& herd, const Animal& sow) {
  return static_cast<int>(
      std::count_if(sow.farrowing_days.begin(), sow.farrowing_days.end(), [&](int day) { return day <= herd.today; }));
}

// Sows with two farrowings or more, the one with the latest last farrowing
// first.
std::vector<int> candidate_sows(const Herd& herd) {
  std::vector<int> sows;
  for (int i = 0; i < static_cast<int>(herd.animals.size()); ++i) {
    const Animal& animal = herd.animals[i];
    if (animal.sex == 'F' && animal.breeding && recorded_farrowings(herd, animal) >= 2) sows.push_back(i);
  }
  auto last_recorded = [&](int sow) {
    int last = 0;
    for (int day : herd.animals[sow].farrowing_days) {
      if (day <= herd.today) last = day;
    }
    return last;
  };
  std::stable_sort(sows.begin(), sows.end(), [&](int a, int b) { return last_recorded(a) > last_recorded(b); });
  return sows;
}

// The number weaned: the sow's breeding value, her own lasting effect and the
// chance of the litter, rounded to whole piglets.
int weaned(const Animal& sow, RandomSource& random) {
  int tenths = kMeanWeanedTenths + sow.merit + sow.sow_effect + random.between(-20, 20) + random.between(-20, 20);
  return std::clamp((tenths + 5) / 10, 6, 13);
}

// "1" for a sow in production, "2" (shown as culled) for one that has left;
// a few that have left were struck off with "0".
char status_of(const Herd& herd, const Animal& sow, RandomSource& random) {
  if (sow.culled > herd.today) return '1';
  return random.chance(8) ? '0' : '2';
}

}  // namespace

void record_farrowings(Herd& herd, int wanted, RandomSource& random) {
  herd.farrowings.clear();
  int total = 0;
  for (int sow : candidate_sows(herd)) {
    int left = wanted - total;
    if (left == 0) break;
    const Animal& animal = herd.animals[sow];
    // The last sow taken may bring only her first farrowings, so that the
    // file holds the number asked for; every sow keeps two or more.
    int taken = std::min(recorded_farrowings(herd, animal), left);
    if (left - taken == 1) --taken;
    if (taken < 2) continue;
    char status = status_of(herd, animal, random);
    for (int i = 0; i < taken; ++i) {
      herd.farrowings.push_back(Farrowing{sow, animal.farrowing_days[i], weaned(animal, random), status, i + 1});
    }
    total += taken;
  }
  std::stable_sort(herd.farrowings.begin(), herd.farrowings.end(), [](const Farrowing& a, const Farrowing& b) {
    return a.day != b.day ? a.day < b.day : a.sow < b.sow;
  });
}

}  // namespace herd_generator
