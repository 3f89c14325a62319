// Writes a generated partos.txt to standard output:
//   make_partos [RECORDS [SEED]] > partos.txt
#include <cstdlib>
#include <iostream>

#include "farrowing_generator.h"

int main(int argc, char** argv) {
  int records = argc > 1 ? std::atoi(argv[1]) : 5000;
  auto seed = static_cast<std::uint32_t>(argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1);
  std::cout << bench::make_partos_txt(records, seed);
  return 0;
}
