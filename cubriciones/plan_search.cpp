#include "cubriciones/plan_search.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <queue>
#include <utility>

#include "cubriciones/cost_scale.h"

namespace cubriciones {

namespace {

// Each sow's boars in increasing fxy (then increasing boar number): the pairs
// below a bar are then the first ones of every list.
class PairsInOrder {
 public:
  explicit PairsInOrder(const PlanProblem& problem)
      : boars_(problem.boars),
        order_(static_cast<std::size_t>(problem.sows) * static_cast<std::size_t>(problem.boars)),
        position_(order_.size()) {
    for (int i = 0; i < problem.sows; ++i) {
      auto first = order_.begin() + static_cast<std::ptrdiff_t>(start(i));
      for (int j = 0; j < boars_; ++j) first[j] = static_cast<std::uint16_t>(j);
      const float* row = problem.fxy.data() + start(i);
      std::stable_sort(first, first + boars_, [row](std::uint16_t a, std::uint16_t b) { return row[a] < row[b]; });
      for (int k = 0; k < boars_; ++k) position_[start(i) + first[k]] = static_cast<std::uint16_t>(k);
    }
  }
  // The k-th boar of the sow's list.
  int boar(int sow, int k) const { return order_[start(sow) + static_cast<std::size_t>(k)]; }
  // Where the boar stands in the sow's list.
  int position(int sow, int boar) const { return position_[start(sow) + static_cast<std::size_t>(boar)]; }

 private:
  std::size_t start(int sow) const { return static_cast<std::size_t>(sow) * static_cast<std::size_t>(boars_); }
  int boars_;
  std::vector<std::uint16_t> order_;
  std::vector<std::uint16_t> position_;
};

// The flow being built. Nodes of a search: the sows 0..S-1, then the boars
// S..S+B-1, then the two places of the matings not planned: "no first
// mating" at S+B (at most one of each sow) and "no further mating" at S+B+1
// (at most her matings less one). Boars with room left all stand at the
// sink's potential, so a search ends at the first of them it settles.
class Flow {
 public:
  // `no_first` and `no_further` are the capacities of the two places.
  Flow(const PlanProblem& problem, const PairsInOrder& pairs, long long no_first, long long no_further)
      : problem_(problem),
        pairs_(pairs),
        first_unpaired_(static_cast<std::size_t>(problem.sows), 0),
        sows_(problem.sows),
        boars_(problem.boars),
        paired_(static_cast<std::size_t>(problem.sows) * static_cast<std::size_t>(problem.boars), 0),
        sows_of_(static_cast<std::size_t>(problem.boars)),
        load_(static_cast<std::size_t>(problem.boars) + 2, 0),
        unplaced_(2, std::vector<int>(static_cast<std::size_t>(problem.sows), 0)) {
    capacity_.assign(problem.limits.begin(), problem.limits.end());
    capacity_.push_back(no_first);
    capacity_.push_back(no_further);
  }

  int sows() const { return sows_; }
  int boars() const { return boars_; }
  // The places of the matings not planned, numbered after the boars.
  int no_first() const { return boars_; }
  int no_further() const { return boars_ + 1; }
  bool is_place(int boar) const { return boar >= boars_; }
  int node_count() const { return sows_ + boars_ + 2; }
  const PlanProblem& problem() const { return problem_; }

  bool paired(int sow, int boar) const { return paired_[index(sow, boar)] != 0; }
  // A place in the sow's list before which every boar is hers: her scans may
  // start there, so that a sow with many matings is not read from the start
  // at every search.
  int first_unpaired(int sow) {
    int& k = first_unpaired_[static_cast<std::size_t>(sow)];
    while (k < boars_ && paired(sow, pairs_.boar(sow, k))) ++k;
    return k;
  }
  bool has_room(int boar) const {
    return load_[static_cast<std::size_t>(boar)] < capacity_[static_cast<std::size_t>(boar)];
  }
  // Whether the sow can still send a mating to the place.
  bool can_leave_out(int sow, int place) const {
    const int most = place == no_first() ? 1 : problem_.matings[static_cast<std::size_t>(sow)] - 1;
    return unplaced(sow, place) < most;
  }
  // The sow's matings at the place.
  int unplaced(int sow, int place) const {
    return unplaced_[static_cast<std::size_t>(place - boars_)][static_cast<std::size_t>(sow)];
  }
  const std::vector<int>& sows_of(int boar) const { return sows_of_[static_cast<std::size_t>(boar)]; }

  void pair(int sow, int boar) {
    if (is_place(boar)) {
      ++unplaced_[static_cast<std::size_t>(boar - boars_)][static_cast<std::size_t>(sow)];
      return;
    }
    paired_[index(sow, boar)] = 1;
    sows_of_[static_cast<std::size_t>(boar)].push_back(sow);
  }
  void unpair(int sow, int boar) {
    if (is_place(boar)) {
      --unplaced_[static_cast<std::size_t>(boar - boars_)][static_cast<std::size_t>(sow)];
      return;
    }
    paired_[index(sow, boar)] = 0;
    int& k = first_unpaired_[static_cast<std::size_t>(sow)];
    k = std::min(k, pairs_.position(sow, boar));
    auto& list = sows_of_[static_cast<std::size_t>(boar)];
    list.erase(std::find(list.begin(), list.end(), sow));
  }
  void add_load(int boar) { ++load_[static_cast<std::size_t>(boar)]; }

  // Fills both places before any search, from the last sow back (so that,
  // between equal plans, the lower codes keep their matings), and returns how
  // many matings each sow has left to place. A flow on costless pairs alone
  // is the cheapest of its size and keeps below any bar, so the searches
  // start from it as from nothing; they move matings out of the places
  // whenever that is better.
  std::vector<int> fill_places() {
    std::vector<int> left(problem_.matings.begin(), problem_.matings.end());
    for (int place : {no_first(), no_further()}) {
      for (int i = sows_ - 1; i >= 0 && has_room(place); --i) {
        while (has_room(place) && can_leave_out(i, place)) {
          pair(i, place);
          add_load(place);
          --left[static_cast<std::size_t>(i)];
        }
      }
    }
    return left;
  }

  std::vector<std::vector<int>> boars_of_sows() const {
    std::vector<std::vector<int>> out(static_cast<std::size_t>(sows_));
    for (int i = 0; i < sows_; ++i) {
      for (int j = 0; j < boars_; ++j) {
        if (paired(i, j)) out[static_cast<std::size_t>(i)].push_back(j);
      }
    }
    return out;
  }
  const std::vector<int>& unplaced_at(int place) const { return unplaced_[static_cast<std::size_t>(place - boars_)]; }

 private:
  std::size_t index(int sow, int boar) const {
    return static_cast<std::size_t>(sow) * static_cast<std::size_t>(boars_) + static_cast<std::size_t>(boar);
  }

  const PlanProblem& problem_;
  const PairsInOrder& pairs_;
  std::vector<int> first_unpaired_;
  int sows_;
  int boars_;
  std::vector<std::uint8_t> paired_;
  std::vector<std::vector<int>> sows_of_;
  std::vector<long long> load_;
  std::vector<long long> capacity_;
  std::vector<std::vector<int>> unplaced_;  // per place, per sow
};

// What both searches share: marks of the nodes reached in this search, the
// node each was reached from, and the augmentation along the path found.
class PathTree {
 public:
  explicit PathTree(int nodes)
      : state_(static_cast<std::size_t>(nodes), kUnseen), previous_(static_cast<std::size_t>(nodes), -1) {}

  static constexpr std::uint8_t kUnseen = 0;
  static constexpr std::uint8_t kReached = 1;
  static constexpr std::uint8_t kSettled = 2;

  std::uint8_t state(int node) const { return state_[static_cast<std::size_t>(node)]; }
  void set(int node, std::uint8_t state, int from) {
    if (state_[static_cast<std::size_t>(node)] == kUnseen) touched_.push_back(node);
    state_[static_cast<std::size_t>(node)] = state;
    previous_[static_cast<std::size_t>(node)] = from;
  }
  void settle(int node) { state_[static_cast<std::size_t>(node)] = kSettled; }

  // Along the path back from the boar with room: each boar takes the sow that
  // reached him and gives up the sow through whom the path went on.
  void augment(Flow& flow, int source, int end) const {
    const int S = flow.sows();
    flow.add_load(end - S);
    int boar_node = end;
    while (true) {
      const int sow = previous_[static_cast<std::size_t>(boar_node)];
      flow.pair(sow, boar_node - S);
      if (sow == source) break;
      const int before = previous_[static_cast<std::size_t>(sow)];
      flow.unpair(sow, before - S);
      boar_node = before;
    }
  }

  void clear() {
    for (int v : touched_) state_[static_cast<std::size_t>(v)] = kUnseen;
    touched_.clear();
  }

 private:
  std::vector<std::uint8_t> state_;
  std::vector<int> previous_;
  std::vector<int> touched_;
};

// Stage 1. The bar is the largest fxy used so far; a mating is placed along
// pairs at or below it (a breadth-first search) when it can be, and otherwise
// the bar rises to the least fxy that opens a new boar to the sows reached,
// which is the least largest fxy of any path for this mating.
class LeastLargest {
 public:
  LeastLargest(const PlanProblem& problem, const PairsInOrder& pairs)
      : problem_(problem),
        pairs_(pairs),
        tree_(problem.sows + problem.boars + 2),
        next_(static_cast<std::size_t>(problem.sows), 0) {}

  float bar() const { return bar_; }

  bool place(Flow& flow, int source) {
    const int S = flow.sows();
    queue_.clear();
    waiting_ = {};
    tree_.set(source, PathTree::kReached, -1);
    next_[static_cast<std::size_t>(source)] = 0;
    queue_.push_back(source);
    std::size_t head = 0;
    int end = -1;
    while (end < 0) {
      if (head == queue_.size()) {
        if (waiting_.empty()) break;
        bar_ = std::max(bar_, waiting_.top().first);
        while (!waiting_.empty() && waiting_.top().first <= bar_) {
          queue_.push_back(waiting_.top().second);
          waiting_.pop();
        }
        continue;
      }
      const int v = queue_[head++];
      end = v < S ? scan_sow(flow, v) : scan_boar(flow, v - S);
    }
    if (end >= 0) tree_.augment(flow, source, end);
    tree_.clear();
    return end >= 0;
  }

 private:
  // Reaches the boars of the sow's pairs up to the bar; returns a boar node
  // with room, or -1.
  int scan_sow(Flow& flow, int sow) {
    const int S = flow.sows();
    if (tree_.state(sow) != PathTree::kSettled) {
      tree_.settle(sow);
      next_[static_cast<std::size_t>(sow)] = flow.first_unpaired(sow);
      for (int place : {flow.no_first(), flow.no_further()}) {
        if (flow.can_leave_out(sow, place) && tree_.state(S + place) == PathTree::kUnseen) {
          if (int end = reach_boar(flow, sow, place); end >= 0) return end;
        }
      }
    }
    int& k = next_[static_cast<std::size_t>(sow)];
    for (; k < flow.boars(); ++k) {
      const int j = pairs_.boar(sow, k);
      const float f = problem_.value(sow, j);
      if (f > bar_) {
        waiting_.push({f, sow});
        return -1;
      }
      if (tree_.state(S + j) != PathTree::kUnseen || flow.paired(sow, j)) continue;
      if (int end = reach_boar(flow, sow, j); end >= 0) return end;
    }
    return -1;
  }

  int reach_boar(const Flow& flow, int sow, int boar) {
    const int node = flow.sows() + boar;
    tree_.set(node, PathTree::kReached, sow);
    if (flow.has_room(boar)) return node;
    queue_.push_back(node);
    return -1;
  }

  // A full boar: the sows he serves are reached through him.
  int scan_boar(const Flow& flow, int boar) {
    const int node = flow.sows() + boar;
    auto reach_sow = [&](int k) {
      if (tree_.state(k) != PathTree::kUnseen) return;
      tree_.set(k, PathTree::kReached, node);
      queue_.push_back(k);
    };
    if (flow.is_place(boar)) {
      for (int k = 0; k < flow.sows(); ++k) {
        if (flow.unplaced(k, boar) > 0) reach_sow(k);
      }
    } else {
      for (int k : flow.sows_of(boar)) reach_sow(k);
    }
    return -1;
  }

  using Waiting = std::pair<float, int>;  // the fxy of a sow's next pair above the bar, the sow
  struct Later {
    bool operator()(const Waiting& a, const Waiting& b) const { return a > b; }
  };

  const PlanProblem& problem_;
  const PairsInOrder& pairs_;
  PathTree tree_;
  std::vector<int> next_;  // per sow: the first pair of her list not yet scanned
  std::vector<int> queue_;
  std::priority_queue<Waiting, std::vector<Waiting>, Later> waiting_;
  float bar_ = 0.0f;
};

// Stage 2: successive shortest paths on the pairs at or below the bar.
// Reduced costs c(u,v) + p(u) - p(v) stay >= 0 on every residual arc, with the
// sink, and so every boar with room, at potential 0.
template <class Cost>
class LeastSum {
 public:
  LeastSum(const PlanProblem& problem, const PairsInOrder& pairs, float bar, int places)
      : problem_(problem),
        pairs_(pairs),
        places_(places),
        tree_(problem.sows + problem.boars + 2),
        label_(static_cast<std::size_t>(problem.sows + problem.boars + 2), Cost(0)),
        potential_(static_cast<std::size_t>(problem.sows + problem.boars + 2), Cost(0)),
        first_(static_cast<std::size_t>(problem.sows) + 1, 0) {
    for (int i = 0; i < problem.sows; ++i) {
      int n = 0;
      while (n < problem.boars && problem.value(i, pairs.boar(i, n)) <= bar) {
        cost_.push_back(scaled<Cost>(problem.value(i, pairs.boar(i, n)), places));
        ++n;
      }
      first_[static_cast<std::size_t>(i) + 1] = first_[static_cast<std::size_t>(i)] + static_cast<std::size_t>(n);
    }
  }

  const std::vector<Cost>& potentials() const { return potential_; }

  bool place(Flow& flow, int source) {
    const int S = flow.sows();
    heap_ = {};
    settled_.clear();
    room_reached_ = false;
    reach(flow, source, Cost(0), -1);
    int end = -1;
    while (!heap_.empty()) {
      const Entry top = heap_.top();
      heap_.pop();
      const int v = top.node;
      if (tree_.state(v) == PathTree::kSettled || label_[static_cast<std::size_t>(v)] != top.label) continue;
      tree_.settle(v);
      settled_.push_back(v);
      if (v >= S && flow.has_room(v - S)) {
        end = v;
        break;
      }
      if (v < S) {
        scan_sow(flow, v);
      } else {
        scan_boar(flow, v - S);
      }
    }
    if (end >= 0) {
      const Cost distance = label_[static_cast<std::size_t>(end)];
      // p(v) -= D - d(v) on the settled nodes; the others keep theirs.
      for (int v : settled_) potential_[static_cast<std::size_t>(v)] -= distance - label_[static_cast<std::size_t>(v)];
      tree_.augment(flow, source, end);
    }
    tree_.clear();
    return end >= 0;
  }

 private:
  struct Entry {
    Cost label;
    bool no_room;
    int node;
    // The heap's top is the least label; then a boar with room; then the lowest node.
    bool operator<(const Entry& other) const {
      if (label != other.label) return label > other.label;
      if (no_room != other.no_room) return no_room;
      return node > other.node;
    }
  };

  const Cost& p(int node) const { return potential_[static_cast<std::size_t>(node)]; }

  // A label above that of a boar with room already reached (or equal to it,
  // for a node that is not a boar with room) is left out: that node cannot be
  // settled before the search ends, and the nodes not settled keep their
  // potentials, so the result is the same.
  void reach(const Flow& flow, int node, const Cost& label, int from) {
    const bool no_room = node < flow.sows() || !flow.has_room(node - flow.sows());
    if (room_reached_ && (room_label_ < label || (no_room && room_label_ == label))) return;
    const std::uint8_t state = tree_.state(node);
    if (state == PathTree::kSettled) return;
    if (state == PathTree::kReached && !(label < label_[static_cast<std::size_t>(node)])) return;
    tree_.set(node, PathTree::kReached, from);
    label_[static_cast<std::size_t>(node)] = label;
    if (!no_room) {
      room_reached_ = true;
      room_label_ = label;
    }
    heap_.push(Entry{label, no_room, node});
  }

  // Her pairs come in increasing cost, and no potential is above the sink's
  // (they only ever fall from 0), so a boar's label is at least from + cost:
  // once that passes the label of a boar with room, the rest would all be
  // left out.
  void scan_sow(Flow& flow, int sow) {
    const int S = flow.sows();
    const Cost from = label_[static_cast<std::size_t>(sow)] + p(sow);
    const std::size_t first = first_[static_cast<std::size_t>(sow)];
    const int allowed = static_cast<int>(first_[static_cast<std::size_t>(sow) + 1] - first);
    for (int k = flow.first_unpaired(sow); k < allowed; ++k) {
      const int j = pairs_.boar(sow, k);
      const Cost& cost = cost_[first + static_cast<std::size_t>(k)];
      if (room_reached_ && room_label_ < from + cost) break;
      if (tree_.state(S + j) == PathTree::kSettled || flow.paired(sow, j)) continue;
      reach(flow, S + j, from + cost - p(S + j), sow);
    }
    for (int place : {flow.no_first(), flow.no_further()}) {
      if (flow.can_leave_out(sow, place)) reach(flow, S + place, from - p(S + place), sow);
    }
  }

  void scan_boar(const Flow& flow, int boar) {
    const int S = flow.sows();
    const int node = S + boar;
    const Cost from = label_[static_cast<std::size_t>(node)] + p(node);
    if (flow.is_place(boar)) {
      for (int k = 0; k < S; ++k) {
        if (flow.unplaced(k, boar) > 0) reach(flow, k, from - p(k), node);
      }
      return;
    }
    for (int k : flow.sows_of(boar)) {
      reach(flow, k, from - scaled<Cost>(problem_.value(k, boar), places_) - p(k), node);
    }
  }

  const PlanProblem& problem_;
  const PairsInOrder& pairs_;
  int places_;
  PathTree tree_;
  std::vector<Cost> label_;
  std::vector<Cost> potential_;
  // The costs of each sow's pairs at or below the bar, in the order of her
  // list: those of sow i from first_[i] to first_[i + 1].
  std::vector<std::size_t> first_;
  std::vector<Cost> cost_;
  std::priority_queue<Entry> heap_;
  std::vector<int> settled_;
  bool room_reached_ = false;  // a boar with room has a label in this search
  Cost room_label_ = Cost(0);  // the least such label
};

template <class Stage>
void place_every_mating(Flow& flow, Stage& stage) {
  const std::vector<int> left = flow.fill_places();
  for (int sow = 0; sow < flow.sows(); ++sow) {
    for (int m = 0; m < left[static_cast<std::size_t>(sow)]; ++m) {
      if (!stage.place(flow, sow)) return;  // cannot happen: the places are sized for the best plan
    }
  }
}

// The capacities of the two places: every sow not mated in the best plan
// leaves her first mating at "no first mating", and the rest of what cannot
// be planned goes to "no further mating". Any plan that fills both has as
// many sows mated and as many matings as the best plan, and no other.
struct Places {
  long long no_first = 0;
  long long no_further = 0;
};

long long matings_asked(const PlanProblem& problem) {
  long long total = 0;
  for (int m : problem.matings) total += m;
  return total;
}

int places_of(const PlanProblem& problem, float bar) {
  int places = 0;
  for (float f : problem.fxy) {
    if (f <= bar) places = std::max(places, binary_places(f));
  }
  return places;
}

// Stage 1 alone: the least possible largest fxy.
float least_largest_bar(const PlanProblem& problem, const PairsInOrder& pairs, const Places& places) {
  LeastLargest least_largest(problem, pairs);
  Flow flow(problem, pairs, places.no_first, places.no_further);
  place_every_mating(flow, least_largest);
  return least_largest.bar();
}

template <class Cost>
PlanSolution least_sum_plan(const PlanProblem& problem, const PairsInOrder& pairs, long long most,
                            const Places& left_out, float bar, int places) {
  Flow flow(problem, pairs, left_out.no_first, left_out.no_further);
  LeastSum<Cost> least_sum(problem, pairs, bar, places);
  place_every_mating(flow, least_sum);

  PlanSolution solution;
  solution.places = places;
  solution.matings = most;
  solution.boars_of_sow = flow.boars_of_sows();
  solution.sows_mated = problem.sows - left_out.no_first;
  solution.no_first = flow.unplaced_at(flow.no_first());
  solution.no_further = flow.unplaced_at(flow.no_further());
  for (int i = 0; i < problem.sows; ++i) {
    for (int j : solution.boars_of_sow[static_cast<std::size_t>(i)]) {
      solution.largest = std::max(solution.largest, problem.value(i, j));
    }
  }
  const auto& p = least_sum.potentials();
  for (int i = 0; i < problem.sows; ++i) solution.sow_potential.push_back(to_wide(p[static_cast<std::size_t>(i)]));
  for (int j = 0; j < problem.boars + 2; ++j) {
    solution.boar_potential.push_back(to_wide(p[static_cast<std::size_t>(problem.sows + j)]));
  }
  return solution;
}

PlanSolution solve(const PlanProblem& problem, bool always_wide) {
  const long long most = most_matings(problem);
  const long long mated = most_sows_mated(problem);
  const Places left_out{problem.sows - mated, matings_asked(problem) - problem.sows - (most - mated)};
  const PairsInOrder pairs(problem);
  const float bar = least_largest_bar(problem, pairs, left_out);
  const int places = places_of(problem, bar);
  if (always_wide || places > kInt128Places) {
    return least_sum_plan<WideInteger>(problem, pairs, most, left_out, bar, places);
  }
  if (places > kInt64Places) return least_sum_plan<Int128>(problem, pairs, most, left_out, bar, places);
  return least_sum_plan<std::int64_t>(problem, pairs, most, left_out, bar, places);
}

}  // namespace

PlanSolution best_plan(const PlanProblem& problem) { return solve(problem, false); }

PlanSolution best_plan_wide(const PlanProblem& problem) { return solve(problem, true); }

}  // namespace cubriciones
