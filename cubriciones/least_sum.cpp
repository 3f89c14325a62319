#include "cubriciones/least_sum.h"

#include <cstdint>
#include <limits>

#include "cubriciones/cost_scale.h"
#include "cubriciones/path_tree.h"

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

// How a pair's cost is kept in the sows' lists: a cost of the 64-bit search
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

template <class Cost>
class LeastSum {
 public:
  LeastSum(const Flow& flow, const PairsInOrder& pairs, float bar, int places)
      : problem_(flow.problem()),
        places_(places),
        tree_(flow.node_count()),
        label_(flow.node_count(), unreached<Cost>()),
        potential_(flow.node_count(), Cost(0)),
        bound_(flow.boars(), unreached<Cost>()),
        first_(flow.sows() + 1, 0) {
    for (Index i = 0; i < flow.sows(); ++i) {
      Index n = 0;
      while (n < flow.boars() && pairs.value(i, n) <= bar) {
        cost_.push_back(static_cast<Stored>(scaled<Cost>(pairs.value(i, n), places)));
        boar_.push_back(static_cast<std::uint16_t>(pairs.boar(i, n)));
        ++n;
      }
      first_[i + 1] = first_[i] + n;
    }
  }

  const std::vector<Cost>& potentials() const { return potential_; }

  bool place(Flow& flow, Index source) {
    heap_.clear();
    settled_.clear();
    room_reached_ = false;
    reach(flow, source, Cost(0), kNoNode);
    Index end = kNoNode;
    while (!heap_.empty()) {
      const Entry top = heap_.top();
      heap_.pop();
      const Index v = top.node;
      if (tree_.state(v) == PathTree::kSettled || label_[v] != top.label) continue;
      tree_.settle(v);
      settled_.push_back(v);
      if (!flow.is_sow(v) && flow.has_room(flow.boar_of_node(v))) {
        end = v;
        break;
      }
      if (flow.is_sow(v)) {
        scan_sow(flow, v);
      } else {
        scan_boar(flow, flow.boar_of_node(v));
      }
    }
    if (end != kNoNode) {
      const Cost distance = label_[end];
      // p(v) -= D - d(v) on the settled nodes; the others keep theirs.
      for (Index v : settled_) potential_[v] -= distance - label_[v];
      tree_.augment(flow, source, end);
    }
    for (Index v : tree_.touched()) {
      label_[v] = unreached<Cost>();
      if (!flow.is_sow(v) && !flow.is_place(flow.boar_of_node(v))) bound_[flow.boar_of_node(v)] = unreached<Cost>();
    }
    tree_.clear();
    return end != kNoNode;
  }

 private:
  using Stored = typename PairCost<Cost>::type;

  // A node's entry in the heap. The top is the least label; then a boar
  // with room; then the lowest node: the rank orders the last two. No two
  // entries are equal (a node comes in again only with a lower label), so
  // the order of the searches is that of the entries alone.
  struct Entry {
    Cost label;
    std::uint64_t rank;
    Index node;
    bool before(const Entry& other) const { return label != other.label ? label < other.label : rank < other.rank; }
  };
  static std::uint64_t rank_of(bool no_room, Index node) {
    return (no_room ? std::uint64_t{1} << 62 : 0) | static_cast<std::uint64_t>(node);
  }

  // A heap of four children to a parent: half the levels of a binary one.
  class Heap {
   public:
    void clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    const Entry& top() const { return entries_.front(); }
    void push(const Entry& entry) {
      Index hole = entries_.size();
      entries_.push_back(entry);
      while (hole > 0) {
        const Index parent = (hole - 1) / 4;
        if (!entry.before(entries_[parent])) break;
        entries_[hole] = entries_[parent];
        hole = parent;
      }
      entries_[hole] = entry;
    }
    void pop() {
      const Entry last = entries_.back();
      entries_.pop_back();
      const Index n = entries_.size();
      if (n == 0) return;
      Index hole = 0;
      while (true) {
        const Index first = 4 * hole + 1;
        if (first >= n) break;
        Index best = first;
        for (Index c = first + 1; c < first + 4 && c < n; ++c) {
          if (entries_[c].before(entries_[best])) best = c;
        }
        if (!entries_[best].before(last)) break;
        entries_[hole] = entries_[best];
        hole = best;
      }
      entries_[hole] = last;
    }

   private:
    std::vector<Entry> entries_;
  };

  const Cost& p(Index node) const { return potential_[node]; }

  // From q on, the first pair that may end the scan or lower its boar's
  // bound; `end` when there is none. A loop with nothing else in it, so that
  // what it reads stays at hand.
  static Index next_to_look_at(const Stored* cost, const std::uint16_t* boar, const Cost* bound, const Cost from,
                               const Cost most, Index q, Index end) {
    for (; q < end; ++q) {
      if (most < cost[q] || from + cost[q] < bound[boar[q]]) return q;
    }
    return end;
  }

  // A label above that of a boar with room already reached (or equal to it,
  // for a node that is not a boar with room) is left out: that node cannot be
  // settled before the search ends, and the nodes not settled keep their
  // potentials, so the result is the same.
  void reach(const Flow& flow, Index node, const Cost& label, Index from) {
    const bool no_room = flow.is_sow(node) || !flow.has_room(flow.boar_of_node(node));
    if (room_reached_ && (room_label_ < label || (no_room && room_label_ == label))) return;
    const std::uint8_t state = tree_.state(node);
    if (state == PathTree::kSettled) return;
    if (state == PathTree::kReached && !(label < label_[node])) return;
    tree_.set(node, PathTree::kReached, from);
    label_[node] = label;
    if (!flow.is_sow(node) && !flow.is_place(flow.boar_of_node(node)))
      bound_[flow.boar_of_node(node)] = label + p(node);
    if (!no_room) {
      room_reached_ = true;
      room_label_ = label;
    }
    heap_.push(Entry{label, rank_of(no_room, node), node});
  }

  // Her pairs come in increasing cost, and no potential is above the sink's
  // (they only ever fall from 0), so a boar's label is at least from + cost:
  // once that passes the label of a boar with room, the rest would all be
  // left out. A pair lowers the boar's label only when from + cost is below
  // his bound (his label plus his potential; above everything for a boar not
  // reached): most pairs do not, and are passed at once.
  void scan_sow(Flow& flow, Index sow) {
    const Cost from = label_[sow] + p(sow);
    const Stored* cost = cost_.data();
    const std::uint16_t* boar = boar_.data();
    const Cost* bound = bound_.data();
    const Index end = first_[sow + 1];
    Cost most = room_reached_ ? room_label_ - from : unreached<Cost>();
    for (Index q = first_[sow] + flow.first_unpaired(sow);; ++q) {
      q = next_to_look_at(cost, boar, bound, from, most, q, end);
      if (q == end || most < cost[q]) break;
      const Index j = boar[q];
      const Index node = flow.node_of_boar(j);
      if (tree_.state(node) == PathTree::kSettled || flow.paired(sow, j)) continue;
      reach(flow, node, from + cost[q] - p(node), sow);
      if (room_reached_) most = room_label_ - from;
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
    for (Index k : flow.sows_of(boar)) {
      reach(flow, k, from - scaled<Cost>(problem_.value(k, boar), places_) - p(k), node);
    }
  }

  const PlanProblem& problem_;
  int places_;
  PathTree tree_;
  std::vector<Cost> label_;
  std::vector<Cost> potential_;
  std::vector<Cost> bound_;  // per boar: his label plus his potential in this search
  // The pairs of each sow at or below the bar, in the order of her list: the
  // boars and the costs of sow i from first_[i] to first_[i + 1].
  std::vector<Index> first_;
  std::vector<Stored> cost_;
  std::vector<std::uint16_t> boar_;
  Heap heap_;
  std::vector<Index> settled_;
  bool room_reached_ = false;  // a boar with room has a label in this search
  Cost room_label_ = Cost(0);  // the least such label
};

}  // namespace

template <class Cost>
std::vector<Cost> place_at_least_sum(Flow& flow, const PairsInOrder& pairs, float bar, int places) {
  LeastSum<Cost> least_sum(flow, pairs, bar, places);
  place_every_mating(flow, least_sum);
  return least_sum.potentials();
}

template std::vector<std::int64_t> place_at_least_sum<std::int64_t>(Flow&, const PairsInOrder&, float, int);
template std::vector<Int128> place_at_least_sum<Int128>(Flow&, const PairsInOrder&, float, int);
template std::vector<WideInteger> place_at_least_sum<WideInteger>(Flow&, const PairsInOrder&, float, int);

}  // namespace cubriciones
