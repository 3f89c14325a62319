// Loads GENEA.DAT from the working folder and compares the mating program's
// relationship matrix, computed with 1 to 4 threads (the most it uses) and
// with as many as the processors, with the plain tabular loop, bit for bit. Prints one line; exit status 0 when every
// element agrees.
//
//   same_bits
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

#include "kinship/animal_table.h"
#include "kinship/relationship_matrix.h"
#include "common/console.h"
#include "common/input_file.h"
#include "common/platform.h"
#include "tests/support/straightforward_matrix.h"

int main() {
  std::istringstream keyboard;
  std::ostringstream screen;
  herd::Console console(keyboard, screen, std::cerr);
  herd::InputFile file("GENEA.DAT");
  kinship::AnimalTable table = kinship::load_animal_table(file, console);
  const int n = table.animal_count();
  herd::testing::StraightforwardMatrix plain(table, n > 0 ? n : 1);
  std::string verdict = "yes";
  for (int threads : {1, 2, 3, 4, herd::platform::usable_processors()}) {
    kinship::RelationshipMatrix matrix(table, threads);
    for (int x = 1; x <= n && verdict == "yes"; ++x) {
      for (int y = 1; y <= n; ++y) {
        float got = matrix.a(x, y), want = plain.a(x, y);
        if (std::memcmp(&got, &want, sizeof got) != 0) {
          verdict =
              "NO: a(" + std::to_string(x) + "," + std::to_string(y) + ") with " + std::to_string(threads) + " threads";
          break;
        }
      }
    }
  }
  std::cout << "matrix bit-identical to the plain loop (" << n << " animals; 1 to 4 threads and "
            << herd::platform::usable_processors() << "): " << verdict << "\n";
  return verdict == "yes" ? 0 : 1;
}
