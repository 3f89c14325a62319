/*
 * Loads genea.dat through a console with no input and a discarded screen; its error stream still
 * goes to std::cerr.
 */
#include "bench/peer_herd.h"

#include <iostream>
#include <sstream>

#include "common/console.h"
#include "common/input_file.h"

namespace bench {

kinship::AnimalTable herd_of_this_folder() {
  std::istringstream keyboard;
  std::ostringstream screen;
  herd::Console console(keyboard, screen, std::cerr);
  herd::InputFile genea("genea.dat");
  return kinship::load_animal_table(genea, console);
}

}  // namespace bench
