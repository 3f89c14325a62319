#include "demografia/coancestry_increase.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <system_error>
#include <thread>

#include "common/platform.h"
#include "kinship/relationship_column.h"

namespace demografia {

namespace {

constexpr std::size_t kBatch = 64;  // columns computed at once
constexpr int kMostThreads = 16;
constexpr double kNoPair = std::numeric_limits<double>::quiet_NaN();  // a pair with g = 0

// The increases dC of the pairs (i, m), m > i, for a batch of animals i of
// R, each row of terms computed by one thread with its own column; the
// terms are added afterwards in pair order, so the sums do not depend on the
// threads.
struct PairTerms {
  const std::vector<int>& reference;
  const std::vector<Generations>& generations;
  std::vector<std::vector<double>> rows;  // one per animal of the batch
  std::size_t first = 0;
  std::atomic<std::size_t> next{0};

  void compute(kinship::RelationshipColumn& column, std::size_t i) {
    const int j = reference[i];
    const std::vector<double>& a = column.compute(j, reference.back());
    const double t_j = generations[static_cast<std::size_t>(j)].equivalent;
    std::vector<double>& row = rows[i - first];
    row.clear();
    for (std::size_t m = i + 1; m < reference.size(); ++m) {
      const int k = reference[m];
      const double g = (t_j + generations[static_cast<std::size_t>(k)].equivalent) / 2.0;
      if (!(g > 0.0)) {
        row.push_back(kNoPair);
        continue;
      }
      const double c = a[static_cast<std::size_t>(k)] / 2.0;
      row.push_back(c == 0.0 ? 0.0 : 1.0 - std::pow(1.0 - c, 1.0 / g));
    }
  }

  void run(kinship::RelationshipColumn& column, std::size_t end) {
    for (std::size_t i = next.fetch_add(1); i < end; i = next.fetch_add(1)) compute(column, i);
  }
};

void compute_batch(PairTerms& terms, std::vector<kinship::RelationshipColumn>& room, std::size_t end) {
  terms.next = terms.first;
  std::vector<std::thread> pool;
  for (std::size_t t = 1; t < room.size() && t < end - terms.first; ++t) {
    try {
      pool.emplace_back([&terms, &column = room[t], end] { terms.run(column, end); });
    } catch (const std::system_error&) {
      break;  // the threads started so far share the work
    }
  }
  terms.run(room[0], end);
  for (std::thread& thread : pool) thread.join();
}

}  // namespace

CoancestryIncrease coancestry_increase(const kinship::AnimalTable& pedigree, const std::vector<int>& reference,
                                       const kinship::Inbreeding& inbreeding,
                                       const std::vector<Generations>& generations) {
  CoancestryIncrease result;
  if (reference.size() < 2) return result;
  const std::vector<kinship::Parents> parents = kinship::parents_of(pedigree);
  std::vector<kinship::RelationshipColumn> room = kinship::column_rooms(
      parents, inbreeding.mendelian, std::clamp(herd::platform::usable_processors(), 1, kMostThreads));
  PairTerms terms{reference, generations, std::vector<std::vector<double>>(kBatch)};
  double sum = 0.0;
  long long pairs = 0;
  const std::size_t animals = reference.size() - 1;  // the last has no later partner
  for (terms.first = 0; terms.first < animals; terms.first += kBatch) {
    const std::size_t end = std::min(animals, terms.first + kBatch);
    compute_batch(terms, room, end);
    for (std::size_t i = terms.first; i < end; ++i) {
      for (double term : terms.rows[i - terms.first]) {
        if (std::isnan(term)) continue;
        sum += term;
        ++pairs;
      }
    }
  }
  if (pairs == 0) return result;
  result.mean_increase = sum / static_cast<double>(pairs);
  if (*result.mean_increase > 0.0) result.effective_size = 1.0 / (2.0 * *result.mean_increase);
  return result;
}

}  // namespace demografia
