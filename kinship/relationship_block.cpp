#include "kinship/relationship_block.h"

#include <algorithm>
#include <atomic>
#include <numeric>
#include <system_error>
#include <thread>
#include <utility>

#include "common/platform.h"
#include "kinship/inbreeding.h"
#include "kinship/pedigree_of_chosen.h"
#include "kinship/relationship_column.h"

namespace kinship {

namespace {

constexpr std::size_t kMostThreads = 16;

// The columns of ranks taken from `next` downwards (the longest first), each
// written to its own segment.
struct ColumnWork {
  const std::vector<int>& place_of_rank;
  std::vector<double>& elements;
  std::atomic<int> next;

  void run(RelationshipColumn& column) {
    for (int q = next.fetch_sub(1); q >= 0; q = next.fetch_sub(1)) {
      const int s = place_of_rank[static_cast<std::size_t>(q)];
      const std::vector<double>& a = column.compute(s, s);
      double* to = elements.data() + static_cast<std::size_t>(q) * (static_cast<std::size_t>(q) + 1) / 2;
      for (int p = 0; p <= q; ++p) to[p] = a[static_cast<std::size_t>(place_of_rank[static_cast<std::size_t>(p)])];
    }
  }
};

}  // namespace

RelationshipBlock::RelationshipBlock(const AnimalTable& table, const std::vector<int>& rows)
    : RelationshipBlock(table, rows, herd::platform::usable_processors()) {}

RelationshipBlock::RelationshipBlock(const AnimalTable& table, const std::vector<int>& rows, int threads) {
  const PedigreeOfChosen part = pedigree_of_chosen(table, rows);
  pedigree_animals_ = part.animal_count();
  const std::size_t n = rows.size();

  std::vector<int> by_place(n);
  std::iota(by_place.begin(), by_place.end(), 0);
  std::stable_sort(by_place.begin(), by_place.end(), [&](int i, int j) {
    return part.chosen_place[static_cast<std::size_t>(i)] < part.chosen_place[static_cast<std::size_t>(j)];
  });
  rank_.assign(n, 0);
  std::vector<int> place_of_rank(n);
  for (std::size_t r = 0; r < n; ++r) {
    rank_[static_cast<std::size_t>(by_place[r])] = static_cast<int>(r);
    place_of_rank[r] = part.chosen_place[static_cast<std::size_t>(by_place[r])];
  }

  elements_.assign(segment(static_cast<int>(n)), 0.0);
  if (n == 0) return;
  const Inbreeding inbreeding = meuwissen_luo(part.parents);
  ColumnWork work{place_of_rank, elements_, {static_cast<int>(n) - 1}};
  std::vector<RelationshipColumn> room =
      column_rooms(part.parents, inbreeding.mendelian,
                   std::clamp(threads, 1, static_cast<int>(std::min<std::size_t>(n, kMostThreads))));
  std::vector<std::thread> pool;
  pool.reserve(room.size());
  for (std::size_t t = 1; t < room.size(); ++t) {
    try {
      pool.emplace_back([&work, &column = room[t]] { work.run(column); });
    } catch (const std::system_error&) {
      break;  // the threads started so far share the work
    }
  }
  work.run(room[0]);
  for (std::thread& thread : pool) thread.join();
}

}  // namespace kinship
