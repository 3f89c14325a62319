// What libro adds after the pedigree step (ordena, then recodifica) to the
// problems infogen.res tells, from the files the step read and wrote: the
// animal that stopped recodifica, a genea.txt without any animal, and the
// animals ordena left out of a list longer than the record limit.
#pragma once

#include "common/console.h"

namespace libro {

// After recodifica refused geneaord.txt: the first animal out of birth-year
// order, by its line and tattoo. Nothing when it cannot be told.
void show_animal_out_of_order(herd::Console& console);

// True, after saying so, when the step coded no animal at all (an empty
// genea.txt, or one without a single readable animal): there is nothing to
// continue with.
bool show_when_no_animal_was_coded(herd::Console& console);

// When ordena left animals out (genea_no_incluidos.txt is there after its
// run): its notice, with the counts, as ordena gave it. True when some
// active animal's pedigree was cut short by it.
bool show_animals_left_out(herd::Console& console);

}  // namespace libro
