// What to generate: size, seed and the deliberate faults.
#pragma once

#include <cstdint>

namespace herd_generator {

inline constexpr int kDefaultAnimals = 3000;
inline constexpr int kMinAnimals = 10;
inline constexpr int kMaxAnimals = 1000000;   // the longest genea.txt ordena reads
inline constexpr int kFarrowingLimit = 5000;  // what prolificidad reads

struct HerdOptions {
  int animals = kDefaultAnimals;
  std::uint64_t seed = 1;
  // Farrowing records wanted in partos.txt; negative: 7 for every 10 animals,
  // at most kFarrowingLimit. The herd may hold fewer.
  int farrowings = -1;
  // Percent of the animals, drawn at random, marked active (dado de alta) in
  // place of the herd's own status; negative: the herd's own (about one
  // animal in ten). The rest of the herd is the same whatever the percent.
  int active_percent = -1;
  // partos.txt with the optional fields after column 83: the farrowing date,
  // the herd (the sow's farm) and the parity.
  bool farrowing_fields = false;
  bool repeated_tattoo = false;         // two animals with one tattoo
  bool parent_after_offspring = false;  // an animal born before its sire
};

}  // namespace herd_generator
