// The mating program on a generated 5000-animal genea.dat, in a scratch folder:
//
//   mating_bench [ROUNDS [FOLDER]]
//
// (FOLDER: work there and keep its files; default a scratch folder, removed.)
//
// 1. The relationship matrix against the plain loop (fixed 5000 x 5000 array,
//    mirror written in the same step): every element must have the same bits.
//    The program's matrix is one triangle filled in blocks of rows on threads.
// 2. Whole processes, alternated ROUNDS times: apareamientos loading the file,
//    computing the matrix and leaving at the first menu (keys "9"), against a
//    process that loads the same file and runs the plain loop. The target is a
//    ratio of medians of at most 0.5.
// 3. Option 6 (every sow against every boar) into genea.res: rows per second,
//    target at least 10 million.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "kinship/animal_table.h"
#include "common/console.h"
#include "common/input_file.h"
#include "bench/mating/mating_herd.h"
#include "apareamientos/options.h"
#include "common/output_file.h"
#include "kinship/relationship_matrix.h"
#include "apareamientos/session.h"
#include "tests/support/straightforward_matrix.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double best(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

kinship::AnimalTable load_table(herd::Console& console) {
  herd::InputFile file("GENEA.DAT");
  return kinship::load_animal_table(file, console);
}

bool same_bits(const kinship::RelationshipMatrix& fast, const herd::testing::StraightforwardMatrix& plain, int n) {
  for (int x = 1; x <= n; ++x) {
    for (int y = 1; y <= n; ++y) {
      float a = fast.a(x, y), b = plain.a(x, y);
      if (std::memcmp(&a, &b, sizeof a) != 0) {
        std::cout << "  DIFFERENT at a(" << x << "," << y << "): " << a << " vs " << b << "\n";
        return false;
      }
    }
  }
  return true;
}

double process_ms(const std::string& command) {
  auto start = Clock::now();
  int status = std::system(command.c_str());
  double ms = ms_since(start);
  if (status != 0) {
    std::cout << "  command failed (" << status << "): " << command << "\n";
    std::exit(1);
  }
  return ms;
}

std::string quoted(const std::string& path) { return "\"" + path + "\""; }

}  // namespace

int main(int argc, char** argv) {
  const int animals = 5000;
  int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
  auto previous = std::filesystem::current_path();
  bool keep = argc > 2;
  auto folder = keep ? std::filesystem::path(argv[2]) : std::filesystem::temp_directory_path() / "mating_bench";
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  std::ofstream("genea.dat", std::ios::binary) << bench::make_genea_dat(animals, 98);
  std::ofstream("keys.txt", std::ios::binary) << "9\n\n";

  std::istringstream keyboard;
  std::ostringstream screen, errors;
  herd::Console console(keyboard, screen, errors);
  kinship::AnimalTable table = load_table(console);
  int n = table.animal_count();

  // 1. Same bits, and the compute times in this process.
  auto start = Clock::now();
  kinship::RelationshipMatrix fast(table);
  double fast_ms = ms_since(start);
  start = Clock::now();
  herd::testing::StraightforwardMatrix plain(table);
  double plain_ms = ms_since(start);
  bool identical = same_bits(fast, plain, n);
  double mean_f = 0;
  for (int x = 1; x <= n; ++x) mean_f += fast.inbreeding(x);
  std::cout << n << " animals, mean F " << mean_f / n << "\n";
  std::cout << "matrix in-process (first touch included): triangle in blocks " << fast_ms << " ms, plain loop "
            << plain_ms << " ms\n";
  std::cout << "bit-identical matrices: " << (identical ? "yes" : "NO") << "\n";

  // 2. Whole processes, alternated.
  std::string program = quoted(APAREAMIENTOS_EXE) + " < keys.txt > screen.txt";
  std::string reference = quoted(STRAIGHTFORWARD_EXE) + " > reference.txt";
  std::vector<double> program_ms, reference_ms;
  for (int round = 0; round < rounds; ++round) {
    program_ms.push_back(process_ms(program));
    reference_ms.push_back(process_ms(reference));
  }
  double ratio = median(program_ms) / median(reference_ms);
  std::cout << "whole process to the first menu (" << rounds << " rounds): apareamientos best " << best(program_ms)
            << " ms, median " << median(program_ms) << " ms; plain loop best " << best(reference_ms) << " ms, median "
            << median(reference_ms) << " ms; ratio of medians " << ratio << " (target <= 0.5)\n";

  // 3. Option 6 into genea.res.
  long females = 0, males = 0;
  for (int x = 1; x <= n; ++x) {
    females += table[x].active_female();
    males += table[x].active_male();
  }
  std::vector<double> option6_ms;
  for (int round = 0; round < 3; ++round) {
    herd::OutputFile results("genea.res", herd::OutputFile::Mode::in_place);
    apareamientos::Session session(table, fast, console, results);
    start = Clock::now();
    apareamientos::write_mating_evaluation(session);
    results.commit();
    option6_ms.push_back(ms_since(start));
  }
  double rows = static_cast<double>(females) * static_cast<double>(males);
  std::cout << "option 6: " << females << " sows x " << males << " boars = " << rows << " rows, best "
            << best(option6_ms) << " ms = " << rows / (best(option6_ms) / 1000.0) / 1e6
            << " million rows/s (target >= 10), file " << std::filesystem::file_size("genea.res") / 1e6 << " MB\n";

  std::filesystem::current_path(previous);
  if (!keep) std::filesystem::remove_all(folder);
  return identical ? 0 : 1;
}
