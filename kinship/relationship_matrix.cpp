/*
 * Allocates one triangle of coefficients and fills it during construction, so a finished object is
 * only read. The order of parents in the table decides which fill routine runs.
 */
#include "kinship/relationship_matrix.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include "kinship/relationship_triangle.h"
#include "common/platform.h"

namespace kinship {

// Memory from aligned new must be released with the same alignment, so the deleter carries the
// value chosen in allocate().
void RelationshipMatrix::Release::operator()(float* p) const { ::operator delete (p, std::align_val_t{alignment}); }

RelationshipMatrix::RelationshipMatrix(const AnimalTable& table)
    : RelationshipMatrix(table, herd::platform::usable_processors()) {}

RelationshipMatrix::RelationshipMatrix(const AnimalTable& table, int threads)
    : n_(table.animal_count()), layout_(n_), data_(nullptr, Release{64}) {
  allocate();
  compute(table, std::max(1, threads));
}

// Left uninitialised: every element is written, and its pages touched for
// the first time, by the thread that computes it.
void RelationshipMatrix::allocate() {
  // An empty table still gets one float, so the request is never for zero bytes.
  std::size_t bytes = std::max<std::size_t>(layout_.floats(), 1) * sizeof(float);
  std::size_t alignment = bytes >= herd::platform::kHugePageBytes ? herd::platform::kHugePageBytes : 64;
  // Rounds up to whole alignment units: 100 bytes at alignment 64 become 128.
  bytes = (bytes + alignment - 1) / alignment * alignment;
  auto* p = static_cast<float*>(::operator new (bytes, std::align_val_t{alignment}));
  data_ = std::unique_ptr<float[], Release>(p, Release{alignment});
  if (alignment == herd::platform::kHugePageBytes) herd::platform::advise_huge_pages(p, bytes);
}

void RelationshipMatrix::copy_row(int x, const std::vector<int>& ys, float* to) const {
  for (std::size_t k = 0; k < ys.size(); ++k) to[k] = a(x, ys[k]);
}

void RelationshipMatrix::compute(const AnimalTable& table, int threads) {
  // Entry 0 stays 0, so animal i is found at index i.
  std::vector<std::int32_t> sire(static_cast<std::size_t>(n_) + 1, 0), dam(static_cast<std::size_t>(n_) + 1, 0);
  bool later_parents = false;  // some parent stands at or after its offspring
  for (int i = 1; i <= n_; ++i) {
    sire[i] = table[i].sire;
    dam[i] = table[i].dam;
    if (sire[i] >= i || dam[i] >= i) later_parents = true;
  }
  triangle::Parents parents{n_, sire.data(), dam.data()};
  // The block fill requires every known parent before its offspring; a single late one sends the
  // whole table to the single-threaded fill.
  if (later_parents) {
    triangle::fill_row_by_row(parents, layout_, data_.get());
  } else {
    triangle::fill_in_blocks(parents, layout_, data_.get(), threads);
  }
}

}  // namespace kinship
