#include "cubriciones/pairs_in_order.h"

#include <array>
#include <bit>

namespace cubriciones {

namespace {

// The sort key of a coefficient >= 0: its bits (a negative zero counts as 0).
std::uint32_t key_of(float x) { return x == 0.0f ? 0u : std::bit_cast<std::uint32_t>(x); }

// Sorts one sow's boars by key, stable, one byte of the key at a time from
// the lowest; a byte that every key shares is passed over.
void radix_sort(std::vector<std::uint32_t>& keys, std::vector<std::uint16_t>& boars,
                std::vector<std::uint32_t>& key_space, std::vector<std::uint16_t>& boar_space) {
  const Index n = keys.size();
  for (int shift = 0; shift < 32; shift += 8) {
    std::array<Index, 257> count{};
    for (Index k = 0; k < n; ++k) ++count[((keys[k] >> shift) & 0xFFu) + 1];
    if (count[((keys[0] >> shift) & 0xFFu) + 1] == n) continue;
    for (Index d = 1; d < count.size(); ++d) count[d] += count[d - 1];
    for (Index k = 0; k < n; ++k) {
      const Index to = count[(keys[k] >> shift) & 0xFFu]++;
      key_space[to] = keys[k];
      boar_space[to] = boars[k];
    }
    keys.swap(key_space);
    boars.swap(boar_space);
  }
}

}  // namespace

PairsInOrder::PairsInOrder(const PlanProblem& problem)
    : boars_(index_of(problem.boars)),
      order_(index_of(problem.sows) * boars_),
      position_(order_.size()),
      value_(order_.size()) {
  if (boars_ == 0) return;
  std::vector<std::uint32_t> keys(boars_), key_space(boars_);
  std::vector<std::uint16_t> boars(boars_), boar_space(boars_);
  for (Index i = 0; i < index_of(problem.sows); ++i) {
    const float* row = problem.fxy.data() + start(i);
    for (Index j = 0; j < boars_; ++j) {
      keys[j] = key_of(row[j]);
      boars[j] = static_cast<std::uint16_t>(j);
    }
    radix_sort(keys, boars, key_space, boar_space);
    for (Index k = 0; k < boars_; ++k) {
      order_[start(i) + k] = boars[k];
      value_[start(i) + k] = row[boars[k]];
      position_[start(i) + boars[k]] = static_cast<std::uint16_t>(k);
    }
  }
}

}  // namespace cubriciones
