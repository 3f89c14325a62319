// What libro adds after the pedigree step (ordena, then recodifica) to the
// problems infogen.res tells, from the files the step read and wrote: the
// animal that stopped recodifica, a genea.txt without any animal, and the
// parents that name no animal of genea.txt.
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

// The parent fields of genea.txt that name no animal of it, as ordena named
// them. True when there was any.
bool show_missing_parents(herd::Console& console);

// After the mating program: its notice, when genea.dat held more animals
// than it works with (the first line of genea.res, "AVISO: genea.dat ...").
void show_mating_program_notice(herd::Console& console);

}  // namespace libro
