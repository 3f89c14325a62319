/*
 * Prepares the programme's bounds and evaluates its matrix products. set_candidates() turns whole
 * litters into upper bounds, while the two capacity functions stay in whole litters, so their sums
 * and comparisons are exact. times_h() computes Hc, and coancestry() builds on it. With a dense H
 * the rows are shared out among threads, but each output element is summed by one thread in a
 * fixed order, so the thread count does not change the result.
 */
#include "contribuciones/contribution_problem.h"

#include <algorithm>
#include <atomic>

#include "common/platform.h"
#include "common/shared_work.h"

namespace contribuciones {

void set_candidates(ContributionProblem& problem, std::vector<int> group, std::vector<long long> most,
                    std::vector<double> merit, long long litters) {
  // Read before the move below, which leaves `group` without its elements.
  problem.n = static_cast<int>(group.size());
  problem.group = std::move(group);
  problem.most = std::move(most);
  problem.merit = std::move(merit);
  problem.litters = litters;
  problem.upper.clear();
  for (long long m : problem.most) {
    // With litters = 10 a most of 3 gives 3 / 20 = 0.15, and a most of 0 shuts the candidate out.
    // litters is the divisor, so it must be above 0 when there is a bound.
    problem.upper.push_back(m < 0 ? kNoBound : static_cast<double>(m) / (2.0 * static_cast<double>(litters)));
  }
}

bool group_at_capacity(const ContributionProblem& problem, int group) {
  long long sum = 0;
  for (int i = 0; i < problem.n; ++i) {
    if (problem.group[static_cast<std::size_t>(i)] != group) continue;
    // A single candidate without a bound can take up any slack, so the group is never forced.
    if (problem.most[static_cast<std::size_t>(i)] < 0) return false;
    sum += problem.most[static_cast<std::size_t>(i)];
  }
  return sum == problem.litters;
}

long long most_season_litters(const std::vector<int>& group, const std::vector<long long>& most) {
  long long best = -1;
  for (int g = 0; g < kGroups; ++g) {
    long long sum = 0;
    bool bounded = true;
    for (std::size_t i = 0; i < group.size(); ++i) {
      if (group[i] != g) continue;
      if (most[i] < 0)
        bounded = false;
      else
        sum += most[i];
    }
    // best < 0 stands for no bounded group yet. Boars bounded at 4 and 6 with one unbounded sow
    // give 10. A group with no members counts as bounded with sum 0, so the result is then 0, not
    // -1.
    if (bounded && (best < 0 || sum < best)) best = sum;
  }
  return best;
}

namespace {

// Rows [from, to) of Hc, H held whole, over the terms of `used`: four rows
// side by side, each sum its own in the order of `used`.
void dense_rows_times(const ContributionProblem& problem, const std::vector<int>& used, const std::vector<double>& c,
                      std::vector<double>& out, int from, int to) {
  constexpr int kTogether = 4;
  int i = from;
  for (; i + kTogether <= to; i += kTogether) {
    const float* row[kTogether];
    double sum[kTogether];
    for (int r = 0; r < kTogether; ++r) row[r] = problem.h.dense_row(i + r), sum[r] = 0.0;
    for (int j : used) {
      const double cj = c[static_cast<std::size_t>(j)];
      for (int r = 0; r < kTogether; ++r) sum[r] += static_cast<double>(row[r][j]) * cj;
    }
    for (int r = 0; r < kTogether; ++r) out[static_cast<std::size_t>(i + r)] = sum[r];
  }
  // The one to three rows left over. times_h() hands out pieces of 32 rows, a multiple of 4, so
  // only its last piece can get here.
  for (; i < to; ++i) {
    const float* row = problem.h.dense_row(i);
    double sum = 0.0;
    for (int j : used) sum += static_cast<double>(row[j]) * c[static_cast<std::size_t>(j)];
    out[static_cast<std::size_t>(i)] = sum;
  }
}

}  // namespace

std::vector<double> times_h(const ContributionProblem& problem, const std::vector<double>& c) {
  if (problem.h.sparse()) {
    std::vector<double> out(static_cast<std::size_t>(problem.n), 0.0);
    for (int i = 0; i < problem.n; ++i) {
      double sum = 0.0;
      problem.h.for_each_in_row(i, [&](int j, float element) {
        if (c[static_cast<std::size_t>(j)] != 0.0) sum += static_cast<double>(element) * c[static_cast<std::size_t>(j)];
      });
      out[static_cast<std::size_t>(i)] = sum;
    }
    return out;
  }
  // The candidates with a contribution, in order: the terms of every sum.
  std::vector<int> used;
  for (int j = 0; j < problem.n; ++j) {
    if (c[static_cast<std::size_t>(j)] != 0.0) used.push_back(j);
  }
  std::vector<double> out(static_cast<std::size_t>(problem.n), 0.0);
  constexpr int kPiece = 32;                   // rows
  constexpr double kWorkForAThread = 1 << 20;  // elements of H read
  constexpr int kMostThreads = 8;
  const int pieces = (problem.n + kPiece - 1) / kPiece;
  const double work = static_cast<double>(problem.n) * static_cast<double>(used.size());
  // One thread for each full 2^20 elements, within the limits: 5000 rows by 1000 used candidates
  // is 5,000,000 / 1,048,576 = 4.8, so 4 threads if there are that many processors. Small products
  // stay on one.
  const int threads = std::clamp(static_cast<int>(work / kWorkForAThread), 1,
                                 std::min({kMostThreads, pieces, herd::platform::usable_processors()}));
  std::atomic<int> next{0};
  herd::share_work(threads, [&](int) {
    // fetch_add gives each piece number to one thread only, so no two write the same part of out
    // and no lock is needed. 70 rows make 3 pieces: 0-32, 32-64 and 64-70.
    for (int piece = next.fetch_add(1); piece < pieces; piece = next.fetch_add(1)) {
      dense_rows_times(problem, used, c, out, piece * kPiece, std::min(problem.n, (piece + 1) * kPiece));
    }
  });
  return out;
}

double coancestry(const ContributionProblem& problem, const std::vector<double>& c) {
  const std::vector<double> hc = times_h(problem, c);
  double sum = 0.0;
  for (int i = 0; i < problem.n; ++i) sum += c[static_cast<std::size_t>(i)] * hc[static_cast<std::size_t>(i)];
  return 0.5 * sum;
}

}  // namespace contribuciones
