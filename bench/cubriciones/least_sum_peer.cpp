// The plan's least sum against LEMON's network simplex on the same graph.
//
//   least_sum_peer [ROUNDS]     (in a folder holding genea.dat)
//
// Every active sow and boar take part, as cubriciones plans them. The graph
// is the one the plan's second stage works on: the pairs at or below the bar
// of the first stage, the two places of the matings not planned, the boars'
// limits. The rounds alternate, ours then the peer's; each times the whole
// stage (for ours the costs' lists and every search; for the peer the
// solver's set-up and its run, on a graph built once beforehand). Prints the
// median of each, their ratio, and stops with status 1 when the two least
// sums differ.
#include <lemon/network_simplex.h>
#include <lemon/static_graph.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "bench/peer_herd.h"
#include "cubriciones/cost_scale.h"
#include "cubriciones/least_largest.h"
#include "cubriciones/least_sum.h"
#include "cubriciones/pairs_in_order.h"
#include "cubriciones/participants.h"
#include "cubriciones/plan_flow.h"
#include "cubriciones/season_plan.h"
#include "kinship/animal_table.h"
#include "kinship/relationship_block.h"

namespace {

using cubriciones::Index;
using Clock = std::chrono::steady_clock;

struct Instance {
  cubriciones::PlanProblem problem;
  long long no_first = 0;
  long long no_further = 0;
};

Instance read_instance() {
  const kinship::AnimalTable table = bench::herd_of_this_folder();
  const cubriciones::Participants participants = cubriciones::all_active(table);
  const kinship::RelationshipBlock block(table, cubriciones::participant_rows(participants));
  Instance instance;
  instance.problem = cubriciones::problem_of(participants, block);
  const auto& p = instance.problem;
  long long asked = 0;
  for (int m : p.matings) asked += m;
  const long long most = cubriciones::most_matings(p);
  const long long mated = cubriciones::most_sows_mated(p);
  instance.no_first = p.sows - mated;
  instance.no_further = asked - p.sows - (most - mated);
  return instance;
}

struct Graph {
  lemon::StaticDigraph digraph;
  std::vector<long long> capacity;
  std::vector<long long> cost;
  std::vector<long long> supply;
};

// Nodes: sows, boars, the two places, the sink.
Graph graph_of(const Instance& in, const cubriciones::PairsInOrder& pairs, float bar, int places) {
  const auto& p = in.problem;
  const Index sows = cubriciones::index_of(p.sows);
  const Index boars = cubriciones::index_of(p.boars);
  const Index no_first = sows + boars, no_further = no_first + 1, sink = no_first + 2;
  std::vector<std::pair<int, int>> arcs;
  Graph g;
  auto arc = [&](Index from, Index to, long long capacity, long long cost) {
    arcs.emplace_back(static_cast<int>(from), static_cast<int>(to));
    g.capacity.push_back(capacity);
    g.cost.push_back(cost);
  };
  long long total = 0;
  for (Index i = 0; i < sows; ++i) {
    for (Index k = 0; k < boars && pairs.value(i, k) <= bar; ++k) {
      arc(i, sows + pairs.boar(i, k), 1, cubriciones::scaled<std::int64_t>(pairs.value(i, k), places));
    }
    arc(i, no_first, 1, 0);
    arc(i, no_further, p.matings[i] - 1, 0);
    total += p.matings[i];
  }
  for (Index j = 0; j < boars; ++j) arc(sows + j, sink, p.limits[j], 0);
  arc(no_first, sink, in.no_first, 0);
  arc(no_further, sink, in.no_further, 0);
  // A static graph takes its arcs in order of their tails; the maps follow.
  std::vector<std::size_t> order(arcs.size());
  for (std::size_t a = 0; a < order.size(); ++a) order[a] = a;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return arcs[a].first < arcs[b].first; });
  std::vector<std::pair<int, int>> sorted;
  std::vector<long long> capacity, cost;
  for (std::size_t a : order) {
    sorted.push_back(arcs[a]);
    capacity.push_back(g.capacity[a]);
    cost.push_back(g.cost[a]);
  }
  g.digraph.build(static_cast<int>(sink + 1), sorted.begin(), sorted.end());
  g.capacity = std::move(capacity);
  g.cost = std::move(cost);
  g.supply.assign(sink + 1, 0);
  for (Index i = 0; i < sows; ++i) g.supply[i] = p.matings[i];
  g.supply[sink] = -total;
  return g;
}

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

long long ours(const Instance& in, const cubriciones::PairsInOrder& pairs, float bar, int places, double& seconds) {
  const auto start = Clock::now();
  cubriciones::Flow flow(in.problem, pairs, in.no_first, in.no_further);
  cubriciones::place_at_least_sum<std::int64_t>(flow, pairs, bar, places);
  seconds = seconds_since(start);
  long long sum = 0;
  const auto plan = flow.boars_of_sows();
  for (Index i = 0; i < plan.size(); ++i) {
    for (int j : plan[i])
      sum += cubriciones::scaled<std::int64_t>(in.problem.value(i, cubriciones::index_of(j)), places);
  }
  return sum;
}

long long peer(const Graph& g, double& seconds) {
  using Digraph = lemon::StaticDigraph;
  Digraph::ArcMap<long long> capacity(g.digraph), cost(g.digraph);
  Digraph::NodeMap<long long> supply(g.digraph);
  for (Digraph::ArcIt a(g.digraph); a != lemon::INVALID; ++a) {
    capacity[a] = g.capacity[static_cast<std::size_t>(g.digraph.index(a))];
    cost[a] = g.cost[static_cast<std::size_t>(g.digraph.index(a))];
  }
  for (Digraph::NodeIt v(g.digraph); v != lemon::INVALID; ++v) {
    supply[v] = g.supply[static_cast<std::size_t>(g.digraph.index(v))];
  }
  const auto start = Clock::now();
  lemon::NetworkSimplex<Digraph, long long, long long> simplex(g.digraph);
  simplex.upperMap(capacity).costMap(cost).supplyMap(supply);
  const auto status = simplex.run();
  seconds = seconds_since(start);
  if (status != lemon::NetworkSimplex<Digraph, long long, long long>::OPTIMAL) return -1;
  return simplex.totalCost<long long>();
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::stoi(argv[1]) : 5;
  const Instance in = read_instance();
  const cubriciones::PairsInOrder pairs(in.problem);
  const float bar = cubriciones::least_largest_bar(in.problem, pairs, in.no_first, in.no_further);
  int places = 0;
  for (float f : in.problem.fxy) {
    if (f <= bar) places = std::max(places, cubriciones::binary_places(f));
  }
  if (places > cubriciones::kInt64Places) {
    std::fprintf(stderr, "least_sum_peer: %d binary places need more than 64-bit costs\n", places);
    return 2;
  }
  const Graph g = graph_of(in, pairs, bar, places);
  std::vector<double> mine, theirs;
  for (int r = 0; r < rounds; ++r) {
    double a = 0.0, b = 0.0;
    const long long sum_ours = ours(in, pairs, bar, places, a);
    const long long sum_peer = peer(g, b);
    if (sum_ours != sum_peer) {
      std::fprintf(stderr, "least_sum_peer: least sums differ: %lld against the peer's %lld\n", sum_ours, sum_peer);
      return 1;
    }
    mine.push_back(a);
    theirs.push_back(b);
  }
  std::printf("least sum  %d sows x %d boars, %zu arcs at or below the bar %.6f\n", in.problem.sows, in.problem.boars,
              g.cost.size(), static_cast<double>(bar));
  std::printf("ours %.3f s  network simplex %.3f s  ratio %.2f  (medians of %d interleaved rounds, same least sum)\n",
              median(mine), median(theirs), median(mine) / median(theirs), rounds);
  return 0;
}
