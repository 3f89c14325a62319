// The threads kept for a solve: every column handed out exactly once in each
// round, whatever the number of parts from one round to the next (more
// parts than columns too), and no round lost or run twice.
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "contribuciones/column_workers.h"

namespace contribuciones {
namespace {

TEST(ColumnWorkers, EveryColumnOnceInEveryRound) {
  struct Round {
    int n;
    int parts;
  };
  const Round rounds[] = {{1000, 8}, {1000, 3}, {7, 8}, {0, 4}, {5369, 8}, {1, 1}, {64, 2}, {1000, 8}};
  ColumnWorkers workers;
  for (int repeat = 0; repeat < 200; ++repeat) {
    for (const Round& round : rounds) {
      std::vector<std::atomic<int>> times(static_cast<std::size_t>(round.n));
      std::atomic<int> ranges{0};
      workers.run(round.n, round.parts, [&](int from, int to) {
        ranges.fetch_add(1);
        for (int k = from; k < to; ++k) times[static_cast<std::size_t>(k)].fetch_add(1);
      });
      ASSERT_EQ(ranges.load(), round.parts) << round.n << " columns, " << round.parts << " parts";
      for (int k = 0; k < round.n; ++k) {
        ASSERT_EQ(times[static_cast<std::size_t>(k)].load(), 1) << "column " << k << " of " << round.n;
      }
    }
  }
}

}  // namespace
}  // namespace contribuciones
