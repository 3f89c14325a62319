// The tree of one search of the plan: which nodes it has reached and settled,
// the node each was reached from, and the augmentation of the flow along the
// path found. Both stages of the search (least_largest.h, least_sum.h) grow
// one from a sow until they meet a boar with room.
#pragma once

#include <cstdint>
#include <vector>

#include "cubriciones/plan_flow.h"
#include "cubriciones/plan_index.h"

namespace cubriciones {

class PathTree {
 public:
  explicit PathTree(Index nodes) : state_(nodes, kUnseen), previous_(nodes, kNoNode) {}

  static constexpr std::uint8_t kUnseen = 0;
  static constexpr std::uint8_t kReached = 1;
  static constexpr std::uint8_t kSettled = 2;

  std::uint8_t state(Index node) const { return state_[node]; }
  void set(Index node, std::uint8_t state, Index from) {
    if (state_[node] == kUnseen) touched_.push_back(node);
    state_[node] = state;
    previous_[node] = from;
  }
  void settle(Index node) { state_[node] = kSettled; }
  // The node it was reached from.
  Index from(Index node) const { return previous_[node]; }
  // The nodes reached since the last clear().
  const std::vector<Index>& touched() const { return touched_; }

  // Along the path back from the boar with room: each boar takes the sow that
  // reached him and gives up the sow through whom the path went on.
  void augment(Flow& flow, Index source, Index end) const {
    flow.add_load(flow.boar_of_node(end));
    Index boar_node = end;
    while (true) {
      const Index sow = previous_[boar_node];
      flow.pair(sow, flow.boar_of_node(boar_node));
      if (sow == source) break;
      const Index before = previous_[sow];
      flow.unpair(sow, flow.boar_of_node(before));
      boar_node = before;
    }
  }

  void clear() {
    for (Index v : touched_) state_[v] = kUnseen;
    touched_.clear();
  }

 private:
  std::vector<std::uint8_t> state_;
  std::vector<Index> previous_;
  std::vector<Index> touched_;
};

}  // namespace cubriciones
