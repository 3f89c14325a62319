#include "relationship_matrix.h"

#include <algorithm>
#include <new>
#include <vector>

#include "platform.h"

namespace apareamientos {

namespace {

// Rows computed before their mirror image is written into the lower triangle.
constexpr int kBlockRows = 64;
// Columns copied per pass of the mirror, so that a tile stays in cache.
constexpr int kMirrorColumns = 64;

}  // namespace

void RelationshipMatrix::Release::operator()(float* p) const {
  ::operator delete(p, std::align_val_t{alignment});
}

RelationshipMatrix::RelationshipMatrix(const AnimalTable& table)
    : n_(table.animal_count()), stride_(static_cast<std::size_t>(n_) + 1), data_(nullptr, Release{64}) {
  allocate();
  compute(table);
}

// Every element is written by compute() before it is read, so the array is
// left uninitialised here: its pages are first touched in row order.
void RelationshipMatrix::allocate() {
  std::size_t bytes = stride_ * stride_ * sizeof(float);
  std::size_t alignment = bytes >= herd::platform::kHugePageBytes ? herd::platform::kHugePageBytes : 64;
  bytes = (bytes + alignment - 1) / alignment * alignment;
  auto* p = static_cast<float*>(::operator new(bytes, std::align_val_t{alignment}));
  data_ = std::unique_ptr<float[], Release>(p, Release{alignment});
  if (alignment == herd::platform::kHugePageBytes) herd::platform::advise_huge_pages(p, bytes);
}

void RelationshipMatrix::compute(const AnimalTable& table) {
  std::vector<std::int32_t> sire(stride_), dam(stride_);
  for (int i = 1; i <= n_; ++i) {
    sire[i] = table[i].sire;
    dam[i] = table[i].dam;
    if (sire[i] >= i || dam[i] >= i) later_parents_ = true;
  }
  std::fill(mutable_row(0), mutable_row(0) + stride_, 0.0f);
  for (int block_start = 1; block_start <= n_; block_start += kBlockRows) {
    int block_end = std::min(block_start + kBlockRows, n_ + 1);
    for (int i = block_start; i < block_end; ++i) compute_row(i, block_start, sire.data(), dam.data());
    mirror_block(block_start, block_end);
  }
}

// Row i, given that the mirror of every row before `block_start` is already
// in place. When a parent can stand at or after its offspring, the row is
// zeroed from the diagonal on first, so that elements a(i,p) that the row has
// not reached yet read as 0, as in the plain row-by-row method; otherwise
// every element is written before it is read.
void RelationshipMatrix::compute_row(int i, int block_start, const std::int32_t* sire,
                                     const std::int32_t* dam) {
  float* r = mutable_row(i);
  r[0] = 0.0f;  // the term of an unknown parent
  for (int p = block_start; p < i; ++p) r[p] = a(p, i);
  if (later_parents_) std::fill(r + i, r + n_ + 1, 0.0f);

  float diagonal = 1.0f;
  if (sire[i] != 0 && dam[i] != 0) {
    int first = std::min(sire[i], dam[i]);
    int second = std::max(sire[i], dam[i]);
    float parents = first < i ? a(first, second) : 0.0f;
    diagonal = 1.0f + 0.5f * parents;
  }
  r[i] = diagonal;

  for (int j = i + 1; j <= n_; ++j) r[j] = 0.5f * (r[dam[j]] + r[sire[j]]);
}

// a(j,i) = a(i,j) for the rows i of the block and every column j after it.
void RelationshipMatrix::mirror_block(int block_start, int block_end) {
  for (int tile = block_end; tile <= n_; tile += kMirrorColumns) {
    int tile_end = std::min(tile + kMirrorColumns, n_ + 1);
    for (int j = tile; j < tile_end; ++j) {
      float* target = mutable_row(j);
      for (int i = block_start; i < block_end; ++i) target[i] = a(i, j);
    }
  }
}

}  // namespace apareamientos
