/*
 * Finds the bar by placing the matings one at a time in a flow of its own. Each call of place()
 * grows a search tree from one sow, alternating between sows and full boars, until it meets a boar
 * or a place with room, and then augments along the path found. The queue holds nodes that can be
 * scanned at the present bar, while the waiting heap holds sows whose next pair is above it. The
 * bar is kept from one mating to the next and never falls.
 */
#include "cubriciones/least_largest.h"

#include <algorithm>
#include <queue>
#include <utility>
#include <vector>

#include "cubriciones/path_tree.h"
#include "cubriciones/plan_flow.h"

namespace cubriciones {

namespace {

class LeastLargest {
 public:
  LeastLargest(const PlanProblem& problem, const PairsInOrder& pairs)
      : pairs_(pairs), tree_(index_of(problem.sows + problem.boars + 2)), next_(index_of(problem.sows), 0) {}

  float bar() const { return bar_; }

  // Returns false when the queue and the heap both run out, which means that no path exists at any
  // bar. The tree is cleared either way, so the next search starts with no node reached.
  bool place(Flow& flow, Index source) {
    queue_.clear();
    waiting_ = {};
    tree_.set(source, PathTree::kReached, kNoNode);
    next_[source] = 0;
    queue_.push_back(source);
    Index head = 0;
    Index end = kNoNode;
    while (end == kNoNode) {
      if (head == queue_.size()) {
        if (waiting_.empty()) break;
        // Raised only once the queue is empty, so every path at the old bar has been tried. With
        // sows waiting at 0.125, 0.125 and 0.25, the bar becomes 0.125, the first two go back in
        // the queue and the third stays.
        bar_ = std::max(bar_, waiting_.top().first);
        while (!waiting_.empty() && waiting_.top().first <= bar_) {
          queue_.push_back(waiting_.top().second);
          waiting_.pop();
        }
        continue;
      }
      const Index v = queue_[head++];
      end = flow.is_sow(v) ? scan_sow(flow, v) : scan_boar(flow, flow.boar_of_node(v));
    }
    if (end != kNoNode) tree_.augment(flow, source, end);
    tree_.clear();
    return end != kNoNode;
  }

 private:
  // Reaches the boars of the sow's pairs up to the bar; returns a boar node
  // with room, or kNoNode.
  Index scan_sow(Flow& flow, Index sow) {
    // A sow can be scanned several times in one search, as the bar rises. Only the first scan sets
    // her starting pair and tries the two places, which have no fxy and so do not depend on the
    // bar.
    if (tree_.state(sow) != PathTree::kSettled) {
      tree_.settle(sow);
      next_[sow] = flow.first_unpaired(sow);
      for (Index place : {flow.no_first(), flow.no_further()}) {
        if (flow.can_leave_out(sow, place) && tree_.state(flow.node_of_boar(place)) == PathTree::kUnseen) {
          if (Index end = reach_boar(flow, sow, place); end != kNoNode) return end;
        }
      }
    }
    // A reference, so the position outlives the call: a sow who waited resumes at the very pair
    // that stopped her, without rereading the earlier ones.
    Index& k = next_[sow];
    for (; k < flow.boars(); ++k) {
      const float f = pairs_.value(sow, k);
      // Her pairs come in increasing fxy, so all the later ones are above the bar too, and one
      // heap entry stands for the rest of her list.
      if (f > bar_) {
        waiting_.push({f, sow});
        return kNoNode;
      }
      const Index j = pairs_.boar(sow, k);
      // A pair already in the flow cannot be used again from sow to boar; it can only be undone,
      // from the boar's side.
      if (tree_.state(flow.node_of_boar(j)) != PathTree::kUnseen || flow.paired(sow, j)) continue;
      if (Index end = reach_boar(flow, sow, j); end != kNoNode) return end;
    }
    return kNoNode;
  }

  Index reach_boar(const Flow& flow, Index sow, Index boar) {
    const Index node = flow.node_of_boar(boar);
    tree_.set(node, PathTree::kReached, sow);
    if (flow.has_room(boar)) return node;
    queue_.push_back(node);
    return kNoNode;
  }

  // A full boar: the sows he serves are reached through him.
  Index scan_boar(const Flow& flow, Index boar) {
    const Index node = flow.node_of_boar(boar);
    // Going from a boar to one of his sows means taking that mating from him, so that she can look
    // for another boar and free his room.
    auto reach_sow = [&](Index k) {
      if (tree_.state(k) != PathTree::kUnseen) return;
      tree_.set(k, PathTree::kReached, node);
      queue_.push_back(k);
    };
    if (flow.is_place(boar)) {
      for (Index k = 0; k < flow.sows(); ++k) {
        if (flow.unplaced(k, boar) > 0) reach_sow(k);
      }
    } else {
      for (Index k : flow.sows_of(boar)) reach_sow(k);
    }
    return kNoNode;
  }

  using Waiting = std::pair<float, Index>;  // the fxy of a sow's next pair above the bar, the sow
  // Reversed, because a priority_queue keeps its greatest element on top: this puts the least fxy
  // there, and the lower sow on ties.
  struct Later {
    bool operator()(const Waiting& a, const Waiting& b) const { return a > b; }
  };

  const PairsInOrder& pairs_;
  PathTree tree_;
  std::vector<Index> next_;  // per sow: the first pair of her list not yet scanned
  std::vector<Index> queue_;
  std::priority_queue<Waiting, std::vector<Waiting>, Later> waiting_;
  float bar_ = 0.0f;
};

}  // namespace

float least_largest_bar(const PlanProblem& problem, const PairsInOrder& pairs, long long no_first,
                        long long no_further) {
  LeastLargest least_largest(problem, pairs);
  Flow flow(problem, pairs, no_first, no_further);
  // The flow is filled only to find the bar and is dropped on return.
  place_every_mating(flow, least_largest);
  return least_largest.bar();
}

}  // namespace cubriciones
