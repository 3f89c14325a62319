/*
 * Rounds each group separately in integer parts of a litter, so that ties are exact. With K = 3,
 * real litters of 1.6 and 1.4 are cut to 1 and 1, and the missing one goes to the larger
 * remainder, giving 2 and 1.
 */
#include "contribuciones/whole_litters.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace contribuciones {

namespace {

constexpr std::int64_t kQuantum = 1000000000;  // parts of a litter

}  // namespace

std::vector<long long> whole_litters(const ContributionProblem& problem, const std::vector<double>& c) {
  const std::size_t n = static_cast<std::size_t>(problem.n);
  std::vector<long long> litters(n, 0);
  std::vector<std::int64_t> remainder(n, 0);
  const double twice_k = 2.0 * static_cast<double>(problem.litters);
  for (int g = 0; g < kGroups; ++g) {
    long long given = 0;
    std::vector<int> order;
    for (std::size_t i = 0; i < n; ++i) {
      if (problem.group[i] != g) continue;
      // A tiny negative c left by rounding counts as zero.
      const std::int64_t parts =
          std::max<std::int64_t>(0, std::llround(c[i] * twice_k * static_cast<double>(kQuantum)));
      litters[i] = parts / kQuantum;
      remainder[i] = parts % kQuantum;
      given += litters[i];
      order.push_back(static_cast<int>(i));
    }
    // Stability keeps equal remainders in index order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      return remainder[static_cast<std::size_t>(a)] > remainder[static_cast<std::size_t>(b)];
    });
    // A single pass, so no candidate gains more than one litter.
    for (std::size_t k = 0; k < order.size() && given < problem.litters; ++k) {
      const std::size_t i = static_cast<std::size_t>(order[k]);
      // A negative `most` is no bound; a full candidate is skipped and the litter passes to the
      // next in order.
      if (problem.most[i] >= 0 && litters[i] >= problem.most[i]) continue;
      ++litters[i];
      ++given;
    }
  }
  return litters;
}

}  // namespace contribuciones
