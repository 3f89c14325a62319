// Writes a generated genea.txt into the working folder:
//   make_bench_herd [ANIMALS [SEED]]        (default 5000 animals, seed 1)
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "bench_herd.h"

int main(int argc, char** argv) {
  int animals = argc > 1 ? std::atoi(argv[1]) : 5000;
  unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 1u;
  std::ofstream out("genea.txt", std::ios::binary);
  out << bench::make_genea_txt(animals, seed);
  if (!out) {
    std::cerr << "no se puede escribir genea.txt\n";
    return 1;
  }
  return 0;
}
