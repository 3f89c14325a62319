// The farrowing records of partos.txt: the litters of the most recent sows
// with at least two farrowings up to the herd-book's date, each with the
// number of piglets weaned (6 to 13), in order of farrowing date.
#pragma once

#include "tools/herd_generator/herd.h"
#include "tools/herd_generator/random_source.h"

namespace herd_generator {

// Fills herd.farrowings with `wanted` records (fewer only when the herd has
// not enough), taking sows the most recent first.
void record_farrowings(Herd& herd, int wanted, RandomSource& random);

}  // namespace herd_generator
