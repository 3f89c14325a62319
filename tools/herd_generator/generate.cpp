/*
 * Runs the steps that turn options into a herd, then sums the result up in lines of text. One
 * random stream passes through breeding, naming, farrowings and faults in that order, so an extra
 * draw in an early step shifts what the later ones get. The summary only reads the finished herd,
 * so it counts animals as the faults and the active percent left them.
 */
#include "tools/herd_generator/generate.h"

#include <algorithm>
#include <set>

#include "tools/herd_generator/breeding.h"
#include "tools/herd_generator/calendar.h"
#include "tools/herd_generator/faults.h"
#include "tools/herd_generator/farrowing_records.h"
#include "tools/herd_generator/random_source.h"
#include "tools/herd_generator/tattoos.h"

namespace herd_generator {

GeneratedHerd generate_herd(const HerdOptions& options) {
  RandomSource random(options.seed);
  GeneratedHerd generated;
  generated.herd = breed_herd(options, random);
  generated.shared_ear_tags = name_animals(generated.herd, random);
  // The division comes first and drops the remainder: 3000 animals give 300 * 7 = 2100 records,
  // and 19 give 7. The limit is applied here only to this default, not to a number asked for.
  int wanted = options.farrowings >= 0 ? options.farrowings : std::min(kFarrowingLimit, options.animals / 10 * 7);
  record_farrowings(generated.herd, wanted, random);
  // Comes after naming because the faults copy and quote tattoos.
  generated.faults = apply_faults(generated.herd, options, random);
  if (options.active_percent >= 0) {
    // A stream of its own, so that the rest of the herd stays as it is.
    RandomSource draw_active(options.seed ^ 0x9E3779B97F4A7C15u);
    // Each animal takes one draw whatever the percent, so with the same seed a higher percent
    // keeps those already active and adds more.
    for (Animal& animal : generated.herd.animals) animal.active = draw_active.chance(options.active_percent);
  }
  return generated;
}

std::vector<std::string> describe(const GeneratedHerd& generated) {
  const Herd& herd = generated.herd;
  int founders = 0, active_sows = 0, active_boars = 0, unknown_sire = 0;
  int first_year = 9999, last_year = 0;
  for (const Animal& animal : herd.animals) {
    founders += animal.founder;
    unknown_sire += !animal.founder && animal.sire == kUnknown;
    active_sows += animal.active && animal.breeding && animal.sex == 'F';
    active_boars += animal.active && animal.breeding && animal.sex == 'M';
    int year = date_of(animal.birth).year;
    first_year = std::min(first_year, year);
    last_year = std::max(last_year, year);
  }
  // A sow with several farrowings counts once here.
  std::set<int> sows;
  for (const Farrowing& farrowing : herd.farrowings) sows.insert(farrowing.sow);
  std::vector<std::string> lines;
  lines.push_back("genea.txt: " + std::to_string(herd.animals.size()) + " animals born " + std::to_string(first_year) +
                  "-" + std::to_string(last_year) + ", " + std::to_string(founders) + " founders, " +
                  std::to_string(unknown_sire) + " more with an unknown sire, " +
                  std::to_string(generated.shared_ear_tags) + " with an ear tag shared with another farm's animal");
  lines.push_back("in service on " + spelled_day(herd.today) + ": " + std::to_string(active_sows) + " sows, " +
                  std::to_string(active_boars) + " boars");
  lines.push_back("partos.txt: " + std::to_string(herd.farrowings.size()) + " farrowings of " +
                  std::to_string(sows.size()) + " sows");
  for (const std::string& fault : generated.faults) lines.push_back("fault " + fault);
  return lines;
}

}  // namespace herd_generator
