// The boars in service on a day, for choosing a litter's sire in time that
// grows with the log of the herd rather than with its boars: each boar's
// weight (how often breeders choose him) in a Fenwick tree over the boars in
// the order they were added, one tree for the herd and one for each farm.
// A weighted choice takes the same draw and gives the same boar as walking
// the boars in that order and subtracting weights until the draw is passed.
#pragma once

#include <functional>
#include <queue>
#include <utility>
#include <vector>

#include "tools/herd_generator/herd.h"
#include "tools/herd_generator/random_source.h"

namespace herd_generator {

class ServiceRoster {
 public:
  // `capacity`: the most boars that will be added; `farms`: their farms 0 to farms - 1.
  ServiceRoster(const std::vector<Animal>& animals, int capacity, int farms);

  // The boar animals[index], with its service days and weight already planned.
  void add(int index);
  // The boars in service on `day` (service start <= day < culled) from now on.
  void move_to(int day);

  int in_service() const { return herd_.count; }
  int in_service_at(int farm) const { return farms_[static_cast<std::size_t>(farm)].count; }
  // A boar in service (at `farm`, or anywhere), drawn by weight.
  int choose_at(int farm, RandomSource& random) const { return choose(farms_[static_cast<std::size_t>(farm)], random); }
  int choose_any(RandomSource& random) const { return choose(herd_, random); }

 private:
  struct Tree {
    std::vector<int> sums;  // Fenwick sums over boar numbers 1..capacity
    int total = 0;
    int count = 0;
  };
  using Due = std::pair<int, int>;  // (day, boar number from 0)
  using Queue = std::priority_queue<Due, std::vector<Due>, std::greater<Due>>;

  static void change(Tree& tree, int boar, int weight);
  int choose(const Tree& tree, RandomSource& random) const;
  const Animal& boar_animal(int boar) const;
  void start(int boar);
  void stop(int boar);
  void rebuild(int day);

  const std::vector<Animal>& animals_;
  std::vector<int> boars_;  // animal index of each boar, in the order added
  Tree herd_;
  std::vector<Tree> farms_;
  Queue starting_;  // by first day of service
  Queue leaving_;   // boars in service, by day culled
  int day_ = 0;
  bool moved_ = false;
};

}  // namespace herd_generator
