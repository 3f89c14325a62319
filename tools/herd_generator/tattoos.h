// Names the animals as the herd-book does: an 11-character tattoo made of the
// farm's 5-character code and the animal's 6-digit ear tag (crotal). Each farm
// numbers its ear tags in birth order; a few animals carry an ear tag that an
// animal of another farm already had, so their crotal is shared while their
// tattoos differ.
#pragma once

#include "tools/herd_generator/herd.h"
#include "tools/herd_generator/random_source.h"

namespace herd_generator {

const char* farm_code(int farm);

// Returns the number of animals given a shared ear tag.
int name_animals(Herd& herd, RandomSource& random);

}  // namespace herd_generator
