// evaluation_engine_bench [--animals N] [--most-litters M] [--herds H]
//                         [--boar-share B] [--reml] [--seed S]
//
// Draws a herd (parents among the last two generations, a share B of the
// males kept as boars (0.02), H herds (40), nine sires in ten from the sow's
// herd, groups by herd, year and quarter, 6 parity classes, 1..M (9)
// farrowings a sow), then times evaluate():
// with h² = 0.1 and c² = 0.1 given, or by REML. Prints the herd's size, the
// seconds, the rounds and the process's peak memory.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/evaluation_herd.h"

#if defined(__linux__)
#include <sys/resource.h>
#endif

namespace {

double peak_megabytes() {
#if defined(__linux__)
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
#else
  return 0.0;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  evaluacion::testing::HerdShape shape;
  int animals = 100000;
  bool reml = false;
  shape.most_records = 9;
  shape.herds = 40;
  shape.boar_share = 0.02;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--reml") {
      reml = true;
    } else if (i + 1 < argc && option == "--animals") {
      animals = std::atoi(argv[++i]);
    } else if (i + 1 < argc && option == "--most-litters") {
      shape.most_records = std::atoi(argv[++i]);
    } else if (i + 1 < argc && option == "--herds") {
      shape.herds = std::atoi(argv[++i]);
    } else if (i + 1 < argc && option == "--boar-share") {
      shape.boar_share = std::atof(argv[++i]);
    } else if (i + 1 < argc && option == "--seed") {
      shape.seed = static_cast<std::uint32_t>(std::atoi(argv[++i]));
    } else {
      std::fprintf(stderr,
                   "usage: evaluation_engine_bench [--animals N] [--most-litters M] [--herds H] [--boar-share B] "
                   "[--reml] [--seed S]\n");
      return 2;
    }
  }
  shape.founders = animals / 20;
  shape.generations = 19;
  shape.per_generation = (animals - shape.founders) / shape.generations;
  shape.parent_window = 2 * shape.per_generation;

  shape.classes = 6;
  const auto data = evaluacion::testing::test_herd(shape);
  std::printf("%zu animals, %d sows, %zu records\n", data.pedigree.size() - 1, data.sow_count, data.records.size());
  const auto start = std::chrono::steady_clock::now();
  const auto result = reml ? evaluacion::evaluate(data, std::nullopt)
                           : evaluacion::evaluate(data, evaluacion::GivenRatios{0.1, 0.1});
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  std::printf("%s: %.2f s, %d rounds%s, σ²a %.6f σ²pe %.6f σ²e %.6f, logL %.6f, largest residual %.3g\n",
              reml ? "REML" : "given ratios", seconds.count(), result.rounds, result.converged ? " (converged)" : "",
              result.variances.additive, result.variances.permanent, result.variances.residual, result.log_likelihood,
              result.largest_residual);
  std::printf("factor: %lld nonzeros; peak memory %.0f MB\n", static_cast<long long>(result.factor_nonzeros),
              peak_megabytes());
  return 0;
}
