#include "kinship/relationship_triangle.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace kinship::triangle {

namespace {

constexpr int B = kBlockRows;

// More threads than this make the start slower, not faster, on the machines
// measured: with ordinary pages most of the time goes to the system's first
// touch of the matrix's pages, which does not spread over more processors, and
// every thread adds a buffer of (N + 1) x kBlockRows elements.
constexpr int kMostThreads = 4;

int block_start(int k) { return 1 + k * B; }

// The last offspring of every animal (0 for none): a block needs a(i,p) of an
// earlier animal p only when p has offspring after the block's first row.
std::vector<int> last_offspring(const Parents& parents) {
  std::vector<int> last(static_cast<std::size_t>(parents.n) + 1, 0);
  for (int j = 1; j <= parents.n; ++j) {
    last[static_cast<std::size_t>(parents.sire[j])] = j;
    last[static_cast<std::size_t>(parents.dam[j])] = j;
  }
  last[0] = 0;
  return last;
}

// One cache line each, so that waiting for one block's progress does not
// disturb the others'.
struct alignas(64) Progress {
  std::atomic<int> stored_through{-1};  // the last block of columns published
};

struct Work {
  Work(const Parents& p, const Layout& l, float* d)
      : parents(p),
        layout(l),
        data(d),
        last(last_offspring(p)),
        progress(std::make_unique<Progress[]>(static_cast<std::size_t>(l.blocks()))) {}

  Parents parents;
  const Layout& layout;
  float* data;
  std::vector<int> last;
  std::unique_ptr<Progress[]> progress;
  std::atomic<int> next_block{0};
  std::mutex sleep;
  std::condition_variable woken;
  std::atomic<int> sleepers{0};

  // Until block k has published column block `column_block`.
  void wait_until_stored(int k, int column_block);
  void publish(int k, int column_block);
};

// A short spin, then the thread sleeps until a block publishes again, so that
// a machine with fewer free processors than threads is not kept busy waiting.
// (`sleepers` and the progress are read and written in one total order: a
// publisher that sees no sleeper is seen by the sleeper before it sleeps.)
void Work::wait_until_stored(int k, int column_block) {
  const std::atomic<int>& stored = progress[k].stored_through;
  for (int spins = 0; spins < 1024; ++spins) {
    if (stored.load(std::memory_order_acquire) >= column_block) return;
  }
  std::unique_lock<std::mutex> lock(sleep);
  sleepers.fetch_add(1);
  while (stored.load() < column_block) woken.wait(lock);
  sleepers.fetch_sub(1);
}

void Work::publish(int k, int column_block) {
  progress[k].stored_through.store(column_block);
  if (sleepers.load() == 0) return;
  { std::lock_guard<std::mutex> lock(sleep); }
  woken.notify_all();
}

// Fills the bands of the blocks it takes. Column y of the block's rows is
// column(y)[0..B): in the band from the block's first row on, and before it in
// `earlier_`, the copies of a(i,p) = a(p,i) taken from earlier bands (column 0,
// an unknown parent's, stays 0).
class BandFiller {
 public:
  BandFiller(Work& work, float* earlier) : work_(work), earlier_(earlier) {}

  void fill(int k) {
    b0_ = block_start(k);
    b1_ = std::min(b0_ + B, work_.parents.n + 1);
    band_ = work_.data + work_.layout.band_start(k);
    const int blocks = work_.layout.blocks();
    if (b1_ - b0_ < B) std::fill(band_, band_ + static_cast<std::size_t>(b1_ - b0_) * B, 0.0f);
    for (int earlier = 0; earlier < k; ++earlier) work_.wait_until_stored(earlier, k);
    copy_earlier_rows(k);
    fill_own_columns();
    work_.publish(k, k);
    for (int c = k + 1; c < blocks; ++c) {
      fill_columns(block_start(c), std::min(block_start(c) + B, work_.parents.n + 1));
      work_.publish(k, c);
    }
  }

 private:
  float* column(int y) const {
    return y < b0_ ? earlier_ + static_cast<std::size_t>(y) * B : band_ + static_cast<std::size_t>(y - b0_) * B;
  }

  // a(i,p) for the earlier animals p with offspring after b0: the piece of
  // each earlier band over this block's columns, turned around.
  void copy_earlier_rows(int k) {
    const int rows = b1_ - b0_;
    for (int earlier = 0; earlier < k; ++earlier) {
      const int p0 = block_start(earlier);
      const float* piece = work_.data + work_.layout.band_start(earlier) + static_cast<std::size_t>(b0_ - p0) * B;
      for (int q = 0; q < B; ++q) {
        if (work_.last[static_cast<std::size_t>(p0 + q)] <= b0_) continue;
        float* to = column(p0 + q);
        for (int r = 0; r < rows; ++r) to[r] = piece[r * B + q];
      }
    }
  }

  // The block's own columns, row after row as the plain method goes: the part
  // before the diagonal is the mirror of the rows above, then the diagonal,
  // then the rest of the block's columns.
  void fill_own_columns() {
    const Parents& parents = work_.parents;
    for (int i = b0_; i < b1_; ++i) {
      const int r = i - b0_;
      for (int p = b0_; p < i; ++p) column(p)[r] = column(i)[p - b0_];
      column(i)[r] = diagonal(parents.sire[i], parents.dam[i]);
      for (int j = i + 1; j < b1_; ++j) column(j)[r] = 0.5f * (column(parents.dam[j])[r] + column(parents.sire[j])[r]);
    }
  }

  // 1 + 0.5 a(s,d), both parents before the current row.
  float diagonal(int s, int d) const {
    if (s == 0 || d == 0) return 1.0f;
    const int first = std::min(s, d), second = std::max(s, d);
    const float between = first < b0_ ? work_.data[work_.layout.index(first, second)] : column(second)[first - b0_];
    return 1.0f + 0.5f * between;
  }

  // Columns [c0, c1) after the block's own: every row of the block at once.
  void fill_columns(int c0, int c1) {
    const Parents& parents = work_.parents;
    for (int j = c0; j < c1; ++j) {
      const float* __restrict from_dam = column(parents.dam[j]);
      const float* __restrict from_sire = column(parents.sire[j]);
      float* __restrict out = column(j);
      for (int r = 0; r < B; ++r) out[r] = 0.5f * (from_dam[r] + from_sire[r]);
    }
  }

  Work& work_;
  float* earlier_;
  float* band_ = nullptr;
  int b0_ = 0, b1_ = 0;
};

void take_blocks(Work& work, float* earlier, std::size_t earlier_floats) {
  std::fill(earlier, earlier + earlier_floats, 0.0f);
  BandFiller filler(work, earlier);
  for (int k; (k = work.next_block.fetch_add(1, std::memory_order_relaxed)) < work.layout.blocks();) filler.fill(k);
}

}  // namespace

Layout::Layout(int n) : n_(n) {
  row_base_.assign(static_cast<std::size_t>(n) + 1, 0);
  for (int b0 = 1; b0 <= n; b0 += B) {
    band_start_.push_back(floats_);
    for (int x = b0; x < std::min(b0 + B, n + 1); ++x) {
      row_base_[static_cast<std::size_t>(x)] =
          static_cast<std::ptrdiff_t>(floats_) + (x - b0) - static_cast<std::ptrdiff_t>(b0) * B;
    }
    floats_ += static_cast<std::size_t>(n + 1 - b0) * B;
  }
}

void fill_in_blocks(const Parents& parents, const Layout& layout, float* data, int threads) {
  if (parents.n == 0) return;
  Work work(parents, layout, data);
  const int helpers = std::max(0, std::min({threads, kMostThreads, layout.blocks()}) - 1);
  const std::size_t earlier_floats = (static_cast<std::size_t>(parents.n) + 1) * B;
  std::unique_ptr<float[]> earlier(new float[earlier_floats * static_cast<std::size_t>(helpers + 1)]);
  std::vector<std::thread> started;
  started.reserve(static_cast<std::size_t>(helpers));
  for (int t = 1; t <= helpers; ++t) {
    try {
      started.emplace_back(take_blocks, std::ref(work), earlier.get() + earlier_floats * static_cast<std::size_t>(t),
                           earlier_floats);
    } catch (const std::system_error&) {
      break;  // the threads started so far share the work
    }
  }
  take_blocks(work, earlier.get(), earlier_floats);
  for (std::thread& thread : started) thread.join();
}

// Row after row, each whole before the next, as the plain method goes: the
// rows of a block are computed one by one in `rows` and then turned into the
// block's band.
void fill_row_by_row(const Parents& parents, const Layout& layout, float* data) {
  const int n = parents.n;
  const std::size_t stride = static_cast<std::size_t>(n) + 1;
  const std::vector<int> last = last_offspring(parents);
  std::vector<float> rows(stride * B);
  for (int b0 = 1; b0 <= n; b0 += B) {
    const int b1 = std::min(b0 + B, n + 1);
    // a(x,y), x <= y, x before this block or in it.
    auto a = [&](int x, int y) {
      return x < b0 ? data[layout.index(x, y)]
                    : rows[static_cast<std::size_t>(x - b0) * stride + static_cast<std::size_t>(y)];
    };
    // Before the diagonal only the animals with offspring after the row are
    // read: from earlier blocks, copied for all the block's rows at once.
    for (int p = 1; p < b0; ++p) {
      if (last[static_cast<std::size_t>(p)] <= b0) continue;
      for (int i = b0; i < b1; ++i)
        rows[static_cast<std::size_t>(i - b0) * stride + static_cast<std::size_t>(p)] = a(p, i);
    }
    for (int i = b0; i < b1; ++i) {
      float* w = rows.data() + static_cast<std::size_t>(i - b0) * stride;
      std::fill(w + i, w + stride, 0.0f);  // what the row has not reached reads 0
      w[0] = 0.0f;
      for (int p = b0; p < i; ++p) w[p] = a(p, i);
      float diagonal = 1.0f;
      if (parents.sire[i] != 0 && parents.dam[i] != 0) {
        const int first = std::min(parents.sire[i], parents.dam[i]), second = std::max(parents.sire[i], parents.dam[i]);
        diagonal = 1.0f + 0.5f * (first < i ? a(first, second) : 0.0f);
      }
      w[i] = diagonal;
      for (int j = i + 1; j <= n; ++j) w[j] = 0.5f * (w[parents.dam[j]] + w[parents.sire[j]]);
    }
    for (int j = b0; j <= n; ++j) {
      for (int i = b0; i < b1 && i <= j; ++i) data[layout.index(i, j)] = a(i, j);
    }
  }
}

}  // namespace kinship::triangle
