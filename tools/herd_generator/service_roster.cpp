/*
 * Tracks which boars serve on a given day and picks one by weight. Added boars wait in a queue by
 * first day; moving the day forward puts them into the herd's tree and their farm's tree, then
 * takes them out on the day they are culled. A newly added boar can be chosen only after the next
 * move.
 */
#include "tools/herd_generator/service_roster.h"

#include <algorithm>

namespace herd_generator {
namespace {

// At least 1, because the sign of the weight tells a boar entering from one leaving.
int weight_of(const Animal& boar) { return std::max(1, boar.popularity); }

}  // namespace

ServiceRoster::ServiceRoster(const std::vector<Animal>& animals, int capacity, int farms)
    : animals_(animals), farms_(static_cast<std::size_t>(farms)) {
  herd_.sums.assign(static_cast<std::size_t>(capacity) + 1, 0);
  for (Tree& tree : farms_) tree.sums.assign(static_cast<std::size_t>(capacity) + 1, 0);
}

const Animal& ServiceRoster::boar_animal(int boar) const {
  return animals_[static_cast<std::size_t>(boars_[static_cast<std::size_t>(boar)])];
}

void ServiceRoster::add(int index) {
  int boar = static_cast<int>(boars_.size());
  boars_.push_back(index);
  starting_.push({boar_animal(boar).service_start, boar});
}

void ServiceRoster::change(Tree& tree, int boar, int weight) {
  tree.total += weight;
  tree.count += weight > 0 ? 1 : -1;
  // Adds the lowest set bit to reach the next sum covering this boar: in a tree of 8, boar 4
  // updates slots 5, 6 and 8.
  for (std::size_t i = static_cast<std::size_t>(boar) + 1; i < tree.sums.size(); i += i & (~i + 1)) {
    tree.sums[i] += weight;
  }
}

void ServiceRoster::start(int boar) {
  const Animal& animal = boar_animal(boar);
  change(herd_, boar, weight_of(animal));
  change(farms_[static_cast<std::size_t>(animal.farm)], boar, weight_of(animal));
  leaving_.push({animal.culled, boar});
}

void ServiceRoster::stop(int boar) {
  const Animal& animal = boar_animal(boar);
  // The weight is read afresh, so popularity and farm must not change while the boar serves.
  change(herd_, boar, -weight_of(animal));
  change(farms_[static_cast<std::size_t>(animal.farm)], boar, -weight_of(animal));
}

// A day before the last one (a small herd takes its piglets from earlier
// litters): every boar is placed again.
void ServiceRoster::rebuild(int day) {
  auto clear = [](Tree& tree) {
    std::fill(tree.sums.begin(), tree.sums.end(), 0);
    tree.total = tree.count = 0;
  };
  clear(herd_);
  for (Tree& tree : farms_) clear(tree);
  starting_ = Queue();
  leaving_ = Queue();
  for (int boar = 0; boar < static_cast<int>(boars_.size()); ++boar) {
    const Animal& animal = boar_animal(boar);
    if (animal.service_start > day) {
      starting_.push({animal.service_start, boar});
    } else if (day < animal.culled) {
      start(boar);
    }
  }
}

void ServiceRoster::move_to(int day) {
  if (moved_ && day < day_) rebuild(day);
  moved_ = true;
  day_ = day;
  while (!starting_.empty() && starting_.top().first <= day) {
    int boar = starting_.top().second;
    starting_.pop();
    // A boar whose whole service fell between two moves is dropped here.
    if (day < boar_animal(boar).culled) start(boar);
  }
  while (!leaving_.empty() && leaving_.top().first <= day) {
    stop(leaving_.top().second);
    leaving_.pop();
  }
}

// The first boar, in the order added, at which the running sum of weights
// passes the draw.
int ServiceRoster::choose(const Tree& tree, RandomSource& random) const {
  // Needs a boar in the tree. With weights 3, 1, 2 and a draw of 3, the sum 4 over two boars is
  // too large, the sum 3 over one is passed, and the second boar is chosen.
  int pick = random.below(tree.total);
  std::size_t position = 0;
  std::size_t step = 1;
  while (step * 2 < tree.sums.size()) step *= 2;
  for (; step > 0; step /= 2) {
    if (position + step < tree.sums.size() && tree.sums[position + step] <= pick) {
      position += step;
      pick -= tree.sums[position];
    }
  }
  return boars_[position];
}

}  // namespace herd_generator
