// The breeding history of a closed herd: founders, then one cohort of
// registered piglets a year, each born at a farrowing of a sow of the herd and
// sired by a boar in service at its conception.
#pragma once

#include "tools/herd_generator/herd.h"
#include "tools/herd_generator/herd_options.h"
#include "tools/herd_generator/random_source.h"

namespace herd_generator {

inline constexpr int kFoundersBorn = 2010;
inline constexpr int kCohorts = 14;  // yearly cohorts 2011 to 2024
inline constexpr int kFarms = 6;
inline constexpr int kGestationDays = 114;

// The herd's animals with their parents, birth dates, breeding plans and
// status at the herd-book's date (Herd::today). No names and no farrowing
// records yet.
Herd breed_herd(const HerdOptions& options, RandomSource& random);

}  // namespace herd_generator
