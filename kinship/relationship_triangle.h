// The filling of the relationship matrix by the tabular method.
//
// The rows are taken in blocks of kBlockRows. The upper triangle is kept as
// one band per block of rows: band k holds, for every column y from the
// block's first row b on, the elements a(b..b+kBlockRows-1, y) side by side,
// so that element (x,y), x <= y, lies at data[row_base[x] + y * kBlockRows].
// A band is what the plain row-by-row method computes for those rows, written
// column after column: every column is one sum of two earlier columns, for all
// the rows of the block at once.
//
// Row i needs a(i,p) for the parents p of later animals, which for p < i lie
// in earlier bands. A block copies those pieces first, then fills its band a
// block of columns at a time, and publishes each block of columns as soon as
// it is done, so that the next block can start while this one goes on. Blocks
// are shared among threads; every element is computed by the same operations
// in the same order as in the plain method, so the result has the same bits
// whatever the number of threads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kinship::triangle {

inline constexpr int kBlockRows = 32;

// The parents of animals 1..n as row numbers, 0 for an unknown parent.
struct Parents {
  int n = 0;
  const std::int32_t* sire = nullptr;  // [0..n]
  const std::int32_t* dam = nullptr;   // [0..n]
};

// The bands of a pedigree of n animals.
class Layout {
 public:
  explicit Layout(int n);

  int n() const { return n_; }
  int blocks() const { return static_cast<int>(band_start_.size()); }
  std::size_t floats() const { return floats_; }
  // Where element (x,y), 1 <= x <= y <= n, lies.
  std::ptrdiff_t index(int x, int y) const {
    return row_base_[static_cast<std::size_t>(x)] + static_cast<std::ptrdiff_t>(y) * kBlockRows;
  }
  // Where band k (rows from 1 + k * kBlockRows) starts.
  std::size_t band_start(int k) const { return band_start_[static_cast<std::size_t>(k)]; }

 private:
  int n_;
  std::size_t floats_ = 0;
  std::vector<std::size_t> band_start_;
  std::vector<std::ptrdiff_t> row_base_;  // [0..n], row 0 unused
};

// Every known parent stands before its offspring. `threads` >= 1.
void fill_in_blocks(const Parents& parents, const Layout& layout, float* data, int threads);

// Any pedigree: an element that the row-by-row order has not reached when it
// is read (a parent at or after its offspring) counts as 0.
void fill_row_by_row(const Parents& parents, const Layout& layout, float* data);

}  // namespace kinship::triangle
