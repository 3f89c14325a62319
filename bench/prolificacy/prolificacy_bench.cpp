// Times prolificidad, run in-process, on a generated partos.txt in a scratch
// folder:
//   prolificacy_bench [RECORDS [ROUNDS]]
// Prints the fastest and the median time in milliseconds.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "console.h"
#include "farrowing_generator.h"
#include "prolificidad.h"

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
  auto previous = std::filesystem::current_path();
  auto folder = std::filesystem::temp_directory_path() / "prolificacy_bench";
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  std::ofstream("partos.txt", std::ios::binary) << bench::make_partos_txt(records, 1);

  std::vector<double> times;
  for (int round = 0; round < rounds; ++round) times.push_back(run_ms());
  std::sort(times.begin(), times.end());
  std::cout << records << " farrowing records, " << rounds << " rounds\n";
  std::cout << "prolificidad: best " << times.front() << " ms, median " << times[times.size() / 2] << " ms\n";

  std::filesystem::current_path(previous);
  std::filesystem::remove_all(folder);
  return 0;
}
