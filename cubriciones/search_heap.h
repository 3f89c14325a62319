// The least sum's searches keep the nodes they reach in a heap of four
// children to a parent (half the levels of a binary one). The top is the
// least label; then a boar with room; then the lowest node. No two entries
// are equal (a node comes in again only with a lower label), so the order in
// which nodes leave is that of the entries alone, whatever the heap.
//
// Two kinds of entry hold the same order: WideEntry a label of any Cost type
// beside the rank (room, then node); NarrowEntry all of it in one 64-bit
// key, for labels known to stay below 2^32 (least_sum.cpp says when).
#pragma once

#include <cstdint>
#include <vector>

#include "cubriciones/plan_index.h"

namespace cubriciones {

template <class Cost>
struct WideEntry {
  static constexpr std::uint64_t kNoRoom = std::uint64_t{1} << 62;
  Cost label_;
  std::uint64_t rank;

  WideEntry(const Cost& label, bool no_room, Index node)
      : label_(label), rank((no_room ? kNoRoom : 0) | static_cast<std::uint64_t>(node)) {}
  const Cost& label() const { return label_; }
  Index node() const { return static_cast<Index>(rank & (kNoRoom - 1)); }
  bool before(const WideEntry& other) const {
    return label_ != other.label_ ? label_ < other.label_ : rank < other.rank;
  }
};

struct NarrowEntry {
  static constexpr std::uint64_t kNoRoom = std::uint64_t{1} << 31;
  std::uint64_t key;

  NarrowEntry(std::int64_t label, bool no_room, Index node)
      : key(static_cast<std::uint64_t>(label) << 32 | (no_room ? kNoRoom : 0) | static_cast<std::uint64_t>(node)) {}
  std::int64_t label() const { return static_cast<std::int64_t>(key >> 32); }
  Index node() const { return static_cast<Index>(key & (kNoRoom - 1)); }
  bool before(const NarrowEntry& other) const { return key < other.key; }
};

template <class Entry>
class SearchHeap {
 public:
  void clear() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }
  const Entry& top() const { return entries_.front(); }
  void push(const Entry& entry) {
    entries_.push_back(entry);
    rise(entries_.size() - 1, entry);
  }
  // The hole left at the top goes down to a leaf along the least children,
  // and the last entry comes up into it from there: it belongs near the
  // bottom, so this makes fewer comparisons than sinking it from the top.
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
      entries_[hole] = entries_[best];
      hole = best;
    }
    rise(hole, last);
  }

 private:
  // Puts the entry in the hole, or above it while it comes before a parent.
  void rise(Index hole, const Entry& entry) {
    while (hole > 0) {
      const Index parent = (hole - 1) / 4;
      if (!entry.before(entries_[parent])) break;
      entries_[hole] = entries_[parent];
      hole = parent;
    }
    entries_[hole] = entry;
  }

  std::vector<Entry> entries_;
};

}  // namespace cubriciones
