// Times prolificidad, run in-process, on the partos.txt of a herd from the herd
// generator (seed 1, as the benchmark table's) in a scratch folder:
//   prolificacy_bench [RECORDS [ROUNDS]]
// Prints the fastest and the median time in milliseconds.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <vector>

#include "common/console.h"
#include "prolificidad/prolificidad.h"
#include "tests/support/scratch_folder.h"
#include "tools/herd_generator/generate.h"
#include "tools/herd_generator/herd_files.h"

namespace {

double run_ms() {
  std::istringstream keyboard;
  std::ostringstream screen, errors;
  herd::Console console(keyboard, screen, errors);
  auto start = std::chrono::steady_clock::now();
  prolificidad::run(console);
  auto stop = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::milli>(stop - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  int records = argc > 1 ? std::atoi(argv[1]) : 5000;
  int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
  herd::testing::ScratchFolder folder;
  herd_generator::HerdOptions options;
  options.animals = std::max(records, herd_generator::kMinAnimals);
  options.farrowings = records;
  folder.write("partos.txt", herd_generator::partos_txt(herd_generator::generate_herd(options).herd));

  std::vector<double> times;
  for (int round = 0; round < rounds; ++round) times.push_back(run_ms());
  std::sort(times.begin(), times.end());
  std::cout << records << " farrowing records, " << rounds << " rounds\n";
  std::cout << "prolificidad: best " << times.front() << " ms, median " << times[times.size() / 2] << " ms\n";
  return 0;
}
