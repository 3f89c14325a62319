// The whole generation from options to a named herd with its farrowings.
#pragma once

#include <string>
#include <vector>

#include "tools/herd_generator/herd.h"
#include "tools/herd_generator/herd_options.h"

namespace herd_generator {

struct GeneratedHerd {
  Herd herd;
  int shared_ear_tags = 0;
  std::vector<std::string> faults;  // one line per deliberate fault
};

// The same options (seed included) always give the same herd.
GeneratedHerd generate_herd(const HerdOptions& options);

// A few lines describing the herd: animals, years, sows and boars in service,
// farrowings.
std::vector<std::string> describe(const GeneratedHerd& generated);

}  // namespace herd_generator
