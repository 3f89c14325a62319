/*
 * Orders the chosen animals by place and computes one relationship column per rank, with threads
 * drawing ranks from a shared counter. Each thread works in its own RelationshipColumn, while the
 * pedigree is only read. The sink runs on those threads, so what it writes must be kept apart by
 * rank or thread number.
 */
#include "kinship/chosen_columns.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <numeric>

#include "common/shared_work.h"
#include "kinship/relationship_column.h"

namespace kinship {

namespace {

constexpr int kMostThreads = 16;

}  // namespace

ChosenRanks chosen_ranks(const std::vector<int>& chosen_place) {
  const std::size_t n = chosen_place.size();
  ChosenRanks out;
  out.index_of_rank.resize(n);
  std::iota(out.index_of_rank.begin(), out.index_of_rank.end(), 0);
  // Places {7, 3, 7} give index_of_rank {1, 0, 2}, rank_of {1, 0, 2} and place_of_rank {3, 7, 7}.
  std::stable_sort(out.index_of_rank.begin(), out.index_of_rank.end(), [&](int i, int j) {
    return chosen_place[static_cast<std::size_t>(i)] < chosen_place[static_cast<std::size_t>(j)];
  });
  out.rank_of.assign(n, 0);
  out.place_of_rank.resize(n);
  for (std::size_t r = 0; r < n; ++r) {
    const auto i = static_cast<std::size_t>(out.index_of_rank[r]);
    out.rank_of[i] = static_cast<int>(r);
    out.place_of_rank[r] = chosen_place[i];
  }
  return out;
}

// Asking 8 for 3 animals gives 3. The inner max keeps the upper bound at 1 when none are chosen,
// as clamp needs.
int column_threads(int asked, int chosen) { return std::clamp(asked, 1, std::max(1, std::min(chosen, kMostThreads))); }

void for_each_chosen_column(const std::vector<Parents>& parents, const std::vector<double>& mendelian,
                            const std::vector<int>& place_of_rank, int threads, const ColumnSink& sink) {
  const int n = static_cast<int>(place_of_rank.size());
  if (n == 0) return;
  std::atomic<int> next{n - 1};
  auto work = [&](int thread, RelationshipColumn& column) {
    // fetch_sub returns the value before subtracting, so no two threads get the same rank; a
    // negative one ends the thread.
    for (int q = next.fetch_sub(1); q >= 0; q = next.fetch_sub(1)) {
      const int s = place_of_rank[static_cast<std::size_t>(q)];
      sink(thread, q, column.compute(s, s));
    }
  };
  std::vector<RelationshipColumn> room = column_rooms(parents, mendelian, column_threads(threads, n));
  herd::share_work(static_cast<int>(room.size()),
                   [&](int thread) { work(thread, room[static_cast<std::size_t>(thread)]); });
}

}  // namespace kinship
