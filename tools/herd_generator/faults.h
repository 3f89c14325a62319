// Deliberate faults, to show what the validation report of recodifica says.
// Each touches animals that have no offspring, so exactly one problem shows.
#pragma once

#include <string>
#include <vector>

#include "tools/herd_generator/herd.h"
#include "tools/herd_generator/herd_options.h"
#include "tools/herd_generator/random_source.h"

namespace herd_generator {

// Applies the faults the options ask for; gives one line per fault saying
// which animals it touched.
std::vector<std::string> apply_faults(Herd& herd, const HerdOptions& options, RandomSource& random);

}  // namespace herd_generator
