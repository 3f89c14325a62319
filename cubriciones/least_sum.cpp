#include "cubriciones/least_sum.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "cubriciones/cost_scale.h"
#include "cubriciones/path_tree.h"
#include "cubriciones/search_heap.h"
#include "cubriciones/sow_pairs.h"

namespace cubriciones {

namespace {

// A label above every distance of a search: the label of a node not reached.
template <class Cost>
Cost unreached();
template <>
std::int64_t unreached<std::int64_t>() {
  return std::numeric_limits<std::int64_t>::max();
}
template <>
Int128 unreached<Int128>() {
  return Int128(1) << 126;
}
template <>
WideInteger unreached<WideInteger>() {
  return WideInteger::shifted(std::uint64_t{1} << 62, 127);
}

// How a pair's cost is kept in the wide layout: a cost of the 64-bit search
// is at most 2^kInt64Places and takes 32 bits, which halves what each scan
// reads; the wider searches keep theirs as they are.
template <class Cost>
struct PairCost {
  using type = Cost;
};
template <>
struct PairCost<std::int64_t> {
  static_assert(kInt64Places < 31);
  using type = std::int32_t;
};

// A bound above every other: that of a boar not reached; as a cost, the
// end of a sow's list in the wide layout.
template <class Bound>
Bound unbounded() {
  if constexpr (std::is_same_v<Bound, std::int32_t>) {
    return std::numeric_limits<std::int32_t>::max();
  } else {
    return unreached<Bound>();
  }
}

// Whether the narrow numbers are exact: 32-bit bounds counted from the
// search's start, costs packed with their boars, labels in 32 bits of a heap
// key. With C the largest cost at or below the bar and N the nodes:
// - in a search, a settled node's label plus its potential, less the
//   source's, is t, the cost of a shortest path to it in the flow's residual
//   network, with |t| <= NC (at most N arcs, each between -C and C); a bound
//   is such a t plus one cost;
// - the search then sets each settled node's potential to t less the end's
//   t (the end stays at 0), so no potential ever passes 2NC in size;
// - a label is t plus the source's potential less the node's, at most 5NC
//   plus one cost.
// So with (N + 2) C below 2^27 all of them stay well inside 32 bits.
bool narrow_numbers_fit(const Flow& flow, float bar, int places) {
  const double largest = std::ldexp(static_cast<double>(bar), places);
  return static_cast<double>(flow.node_count() + 2) * largest < std::ldexp(1.0, 27);
}

template <class Cost, class Pairs, class Entry>
class LeastSum {
 public:
  using Bound = typename Pairs::Bound;

  LeastSum(const Flow& flow, const PairsInOrder& pairs, Pairs&& lists, int places)
      : problem_(flow.problem()),
        places_(places),
        pairs_(pairs),
        lists_(std::move(lists)),
        tree_(flow.node_count()),
        label_(flow.node_count(), unreached<Cost>()),
        potential_(flow.node_count(), Cost(0)),
        bound_(flow.boars() + 1, unbounded<Bound>()),
        sow_cost_(flow.boars()) {
    bound_[flow.boars()] = -unbounded<Bound>();  // where the pairs of the flow point
  }

  const std::vector<Cost>& potentials() const { return potential_; }

  bool place(Flow& flow, Index source) {
    heap_.clear();
    settled_.clear();
    room_reached_ = false;
    start_ = p(source);
    reach(flow, source, Cost(0), kNoNode);
    const Index end = settle_until_room(flow);
    if (end != kNoNode) {
      const Cost distance = label_[end];
      // p(v) -= D - d(v) on the settled nodes; the others keep theirs.
      for (Index v : settled_) potential_[v] -= distance - label_[v];
      tree_.augment(flow, source, end);
      follow_the_path(flow, source, end);
    }
    for (Index v : tree_.touched()) label_[v] = unreached<Cost>();
    std::fill(bound_.begin(), bound_.end() - 1, unbounded<Bound>());
    tree_.clear();
    return end != kNoNode;
  }

 private:
  const Cost& p(Index node) const { return potential_[node]; }
  static bool is_boar(const Flow& flow, Index node) {
    return !flow.is_sow(node) && !flow.is_place(flow.boar_of_node(node));
  }

  // Settles nodes in the heap's order until a boar with room; returns him,
  // or kNoNode when there is none to reach.
  Index settle_until_room(Flow& flow) {
    while (!heap_.empty()) {
      const Entry top = heap_.top();
      heap_.pop();
      const Index v = top.node();
      if (tree_.state(v) == PathTree::kSettled || label_[v] != top.label()) continue;
      tree_.settle(v);
      settled_.push_back(v);
      if (!flow.is_sow(v) && flow.has_room(flow.boar_of_node(v))) return v;
      if (flow.is_sow(v)) {
        scan_sow(flow, v);
      } else {
        scan_boar(flow, flow.boar_of_node(v));
      }
    }
    return kNoNode;
  }

  // A boar's bound as the scan keeps it: his label plus his potential, for
  // 32-bit bounds counted from the source's potential.
  Bound bound_of(const Cost& x) const {
    if constexpr (std::is_same_v<Bound, Cost>) {
      return x;
    } else {
      return static_cast<Bound>(x - start_);
    }
  }

  // After an augmentation, the pairs it changed: a pair of the flow points
  // in its sow's list past the last boar, and each boar of the path keeps
  // the costs of his sows for his scans.
  void follow_the_path(const Flow& flow, Index source, Index end) {
    Index boar_node = end;
    while (true) {
      const Index sow = tree_.from(boar_node);
      note_change(flow, sow, flow.boar_of_node(boar_node));
      if (sow == source) break;
      boar_node = tree_.from(sow);
      note_change(flow, sow, flow.boar_of_node(boar_node));
    }
  }
  void note_change(const Flow& flow, Index sow, Index boar) {
    if (flow.is_place(boar)) return;
    lists_.point(sow, pairs_.position(sow, boar), flow.paired(sow, boar) ? flow.boars() : boar);
    std::vector<Cost>& costs = sow_cost_[boar];
    costs.clear();
    for (Index k : flow.sows_of(boar)) costs.push_back(scaled<Cost>(problem_.value(k, boar), places_));
  }

  // A label above that of a boar with room already reached (or equal to it,
  // for a node that is not a boar with room) is left out: that node cannot be
  // settled before the search ends, and the nodes not settled keep their
  // potentials, so the result is the same. A boar left out keeps as his
  // bound what was left out, so that later pairs as costly pass him at once.
  void reach(const Flow& flow, Index node, const Cost& label, Index from) {
    const bool no_room = flow.is_sow(node) || !flow.has_room(flow.boar_of_node(node));
    if (room_reached_ && (room_label_ < label || (no_room && room_label_ == label))) {
      if (is_boar(flow, node)) {
        Bound& bound = bound_[flow.boar_of_node(node)];
        bound = std::min(bound, bound_of(room_label_ + p(node) + Cost(no_room ? 0 : 1)));
      }
      return;
    }
    const std::uint8_t state = tree_.state(node);
    if (state == PathTree::kSettled) return;
    if (state == PathTree::kReached && !(label < label_[node])) return;
    tree_.set(node, PathTree::kReached, from);
    label_[node] = label;
    if (is_boar(flow, node)) bound_[flow.boar_of_node(node)] = bound_of(label + p(node));
    if (!no_room) {
      room_reached_ = true;
      room_label_ = label;
    }
    if (flow.is_sow(node)) lists_.prefetch(lists_.start(node) + flow.first_unpaired(node));
    heap_.push(Entry(label, no_room, node));
  }

  // Her pairs come in increasing cost, and no potential is above the sink's
  // (they only ever fall from 0), so a boar's label is at least from + cost:
  // once that passes the label of a boar with room, the rest would all be
  // left out. A pair lowers the boar's label only when from + cost is below
  // his bound (his label plus his potential; above everything for a boar not
  // reached): most pairs do not, and are passed at once. A boar already
  // settled is never below (the pair's reduced cost is not negative), nor is
  // a pair of the flow (sow_pairs.h).
  void scan_sow(Flow& flow, Index sow) {
    const Cost from = label_[sow] + p(sow);
    const Bound from_bound = bound_of(from);
    typename Pairs::Limit limit = lists_.limit(room_reached_ ? room_label_ - from : unreached<Cost>());
    for (Index q = lists_.start(sow) + flow.first_unpaired(sow);; ++q) {
      q = lists_.next(q, bound_.data(), from_bound, limit);
      if (lists_.ends(q, limit)) break;
      const Index node = flow.node_of_boar(lists_.boar(q));
      reach(flow, node, from + lists_.cost(q) - p(node), sow);
      if (room_reached_) limit = lists_.limit(room_label_ - from);
    }
    for (Index place : {flow.no_first(), flow.no_further()}) {
      if (flow.can_leave_out(sow, place)) {
        const Index node = flow.node_of_boar(place);
        reach(flow, node, from - p(node), sow);
      }
    }
  }

  void scan_boar(const Flow& flow, Index boar) {
    const Index node = flow.node_of_boar(boar);
    const Cost from = label_[node] + p(node);
    if (flow.is_place(boar)) {
      for (Index k = 0; k < flow.sows(); ++k) {
        if (flow.unplaced(k, boar) > 0) reach(flow, k, from - p(k), node);
      }
      return;
    }
    const std::vector<Index>& sows = flow.sows_of(boar);
    const std::vector<Cost>& costs = sow_cost_[boar];
    for (Index n = 0; n < sows.size(); ++n) reach(flow, sows[n], from - costs[n] - p(sows[n]), node);
  }

  const PlanProblem& problem_;
  int places_;
  const PairsInOrder& pairs_;
  Pairs lists_;  // each sow's pairs at or below the bar, as the scans read them
  PathTree tree_;
  std::vector<Cost> label_;
  std::vector<Cost> potential_;
  std::vector<Bound> bound_;                 // per boar: bound_of(his label plus his potential) in this search
  std::vector<std::vector<Cost>> sow_cost_;  // per boar, the costs of flow.sows_of(boar)
  SearchHeap<Entry> heap_;
  std::vector<Index> settled_;
  bool room_reached_ = false;  // a boar with room has a label in this search
  Cost room_label_ = Cost(0);  // the least such label
  Cost start_ = Cost(0);       // the source's potential
};

template <class Cost, class Pairs, class Entry>
std::vector<Cost> least_sum_with(Flow& flow, const PairsInOrder& pairs, Pairs&& lists, int places) {
  LeastSum<Cost, Pairs, Entry> least_sum(flow, pairs, std::move(lists), places);
  place_every_mating(flow, least_sum);
  return least_sum.potentials();
}

}  // namespace

template <class Cost>
std::vector<Cost> place_at_least_sum(Flow& flow, const PairsInOrder& pairs, float bar, int places) {
  const auto cost = [&](Index sow, Index k) { return scaled<Cost>(pairs.value(sow, k), places); };
  if constexpr (std::is_same_v<Cost, std::int64_t>) {
    if (narrow_numbers_fit(flow, bar, places)) {
      return least_sum_with<Cost, PackedPairs, NarrowEntry>(
          flow, pairs, PackedPairs(pairs, flow.sows(), flow.boars(), bar, cost), places);
    }
  }
  using Stored = typename PairCost<Cost>::type;
  return least_sum_with<Cost, WidePairs<Cost, Stored>, WideEntry<Cost>>(
      flow, pairs, WidePairs<Cost, Stored>(pairs, flow.sows(), flow.boars(), bar, cost, unbounded<Stored>()), places);
}

template std::vector<std::int64_t> place_at_least_sum<std::int64_t>(Flow&, const PairsInOrder&, float, int);
template std::vector<Int128> place_at_least_sum<Int128>(Flow&, const PairsInOrder&, float, int);
template std::vector<WideInteger> place_at_least_sum<WideInteger>(Flow&, const PairsInOrder&, float, int);

}  // namespace cubriciones
