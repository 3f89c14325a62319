/*
 * Plants up to two mistakes in a herd that is already named and puts each into a line of text.
 * Both draw on one list of animals that are not founders, breeders or parents. An animal leaves
 * that list when it is altered, so the second fault cannot land on the animal changed by the
 * first.
 */
#include "tools/herd_generator/faults.h"

#include <stdexcept>

#include "tools/herd_generator/calendar.h"

namespace herd_generator {
namespace {

bool untouchable(const Animal& animal) { return animal.founder || animal.breeding || animal.is_parent; }

std::vector<int> free_animals(const Herd& herd) {
  std::vector<int> found;
  for (int i = 0; i < static_cast<int>(herd.animals.size()); ++i) {
    if (!untouchable(herd.animals[i])) found.push_back(i);
  }
  // With three or more, two are still left after the copy is taken off, so the draws that follow
  // have something to index.
  if (found.size() < 3) throw std::invalid_argument("the herd is too small for the faults asked for");
  return found;
}

// The last animal without offspring is given the tattoo of another one of
// the same farm, as a clerk copying a line would.
std::string repeat_a_tattoo(Herd& herd, std::vector<int>& candidates, RandomSource& random) {
  int copy = candidates.back();
  candidates.pop_back();
  int original = candidates[random.below(static_cast<int>(candidates.size()))];
  // The first draw stands unless a candidate of the copy's farm wins a coin toss. Later winners
  // replace earlier ones, so the last such candidate is kept half the time.
  for (int i : candidates) {
    if (herd.animals[i].farm == herd.animals[copy].farm && random.chance(50)) original = i;
  }
  Animal& animal = herd.animals[copy];
  animal.tattoo = herd.animals[original].tattoo;
  animal.ear_tag = herd.animals[original].ear_tag;
  return "repeated-tattoo: " + animal.tattoo + " is written for two animals";
}

// An animal is dated a few weeks before its sire's birth.
std::string date_before_sire(Herd& herd, std::vector<int>& candidates, RandomSource& random) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    int pick = random.below(static_cast<int>(candidates.size()));
    Animal& animal = herd.animals[candidates[pick]];
    if (animal.sire == kUnknown) continue;
    const Animal& sire = herd.animals[animal.sire];
    // Days count upward: a sire born on day 1000 and a draw of 35 give birth day 965.
    animal.birth = sire.birth - random.between(20, 60);
    std::string line = "parent-after-offspring: " + animal.tattoo + " born " + spelled_day(animal.birth) +
                       ", its sire " + sire.tattoo + " born " + spelled_day(sire.birth);
    candidates.erase(candidates.begin() + pick);
    return line;
  }
  throw std::invalid_argument("no animal with a known sire is free for the fault parent-after-offspring");
}

}  // namespace

std::vector<std::string> apply_faults(Herd& herd, const HerdOptions& options, RandomSource& random) {
  std::vector<std::string> done;
  // Returns before the size check, so a small herd without faults does not throw.
  if (!options.repeated_tattoo && !options.parent_after_offspring) return done;
  std::vector<int> candidates = free_animals(herd);
  if (options.repeated_tattoo) done.push_back(repeat_a_tattoo(herd, candidates, random));
  if (options.parent_after_offspring) done.push_back(date_before_sire(herd, candidates, random));
  return done;
}

}  // namespace herd_generator
