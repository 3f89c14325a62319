// What the benchmarks beside general tools share: the herd of the genea.dat in
// the folder they run in, loaded as the programs load it, with the console's
// lines kept off the screen.
#pragma once

#include "kinship/animal_table.h"

namespace bench {

kinship::AnimalTable herd_of_this_folder();

}  // namespace bench
