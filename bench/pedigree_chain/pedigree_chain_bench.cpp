// Times ordena and recodifica, run in-process, on the genea.txt of a herd from
// the herd generator (seed 1, as the benchmark table's) in a scratch folder:
//   pedigree_chain_bench [ANIMALS [ROUNDS]]
// Prints the fastest and the median time of each program in milliseconds.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <sstream>
#include <vector>

#include "common/console.h"
#include "ordena/ordena.h"
#include "recodifica/recodifica.h"
#include "tests/support/scratch_folder.h"
#include "tools/herd_generator/generate.h"
#include "tools/herd_generator/herd_files.h"

namespace {

double run_ms(const std::function<void(herd::Console&)>& program) {
  std::istringstream keyboard;
  std::ostringstream screen, errors;
  herd::Console console(keyboard, screen, errors);
  auto start = std::chrono::steady_clock::now();
  program(console);
  auto stop = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::milli>(stop - start).count();
}

void show(const char* name, std::vector<double> times) {
  std::sort(times.begin(), times.end());
  std::cout << name << ": best " << times.front() << " ms, median " << times[times.size() / 2] << " ms\n";
}

}  // namespace

int main(int argc, char** argv) {
  int animals = argc > 1 ? std::atoi(argv[1]) : 5000;
  int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
  herd::testing::ScratchFolder folder;
  herd_generator::HerdOptions options;
  options.animals = animals;
  folder.write("genea.txt", herd_generator::genea_txt(herd_generator::generate_herd(options).herd));

  std::vector<double> ordena_ms, recodifica_ms;
  for (int round = 0; round < rounds; ++round) {
    ordena_ms.push_back(run_ms(ordena::run));
    recodifica_ms.push_back(run_ms(recodifica::run));
  }
  std::cout << animals << " animals, " << rounds << " rounds\n";
  show("ordena", ordena_ms);
  show("recodifica", recodifica_ms);
  return 0;
}
