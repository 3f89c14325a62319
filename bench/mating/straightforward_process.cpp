// The whole process of the plain loop: load genea.dat, compute the matrix in a
// fresh 5000 x 5000 array, and stop. Prints a checksum of the diagonal so that
// the work cannot be left out.
#include <iostream>
#include <sstream>

#include "kinship/animal_table.h"
#include "common/console.h"
#include "common/input_file.h"
#include "tests/support/straightforward_matrix.h"

int main() {
  std::istringstream keyboard;
  herd::Console console(keyboard, std::cout, std::cerr);
  herd::InputFile file("GENEA.DAT");
  kinship::AnimalTable table = kinship::load_animal_table(file, console);
  herd::testing::StraightforwardMatrix matrix(table);
  double sum = 0;
  for (int x = 1; x <= table.animal_count(); ++x) sum += matrix.a(x, x);
  std::cout << "Numero de animales = " << table.animal_count() << ", suma diagonal = " << sum << "\n";
  return 0;
}
