// The simulated herd: every registered animal of a closed breed from its
// founders on, and the farrowings of its sows.
#pragma once

#include <string>
#include <vector>

namespace herd_generator {

inline constexpr int kUnknown = -1;  // parent not recorded

struct Animal {
  int farm = 0;
  char sex = 'F';  // 'M', 'F' or ' ' (not recorded)
  int birth = 0;   // calendar day (calendar.h)
  int sire = kUnknown;
  int dam = kUnknown;
  bool founder = false;
  bool breeding = false;  // kept as a sow or a boar
  bool is_parent = false;
  bool active = false;  // dado de alta at the herd-book's date
  int merit = 0;        // breeding value for piglets weaned, in tenths
  // Sows: the planned farrowing days and the sow's own lasting effect.
  std::vector<int> farrowing_days;
  int sow_effect = 0;
  int culled = 0;  // day the sow or boar leaves the herd
  // Boars: first day of service and how often breeders choose him.
  int service_start = 0;
  int popularity = 0;
  std::string ear_tag;  // crotal, 6 characters
  std::string tattoo;   // tatuaje, 11 characters, ending in the ear tag
};

struct Farrowing {
  int sow = 0;  // index into Herd::animals
  int day = 0;
  int weaned = 0;
  char status = '1';  // the sow's status code in partos.txt
  int parity = 1;     // her litter's number, 1 = first
};

struct Herd {
  int today = 0;  // the herd-book's date: nothing after it is recorded
  std::vector<Animal> animals;
  std::vector<Farrowing> farrowings;  // partos.txt, in order of date
};

}  // namespace herd_generator
