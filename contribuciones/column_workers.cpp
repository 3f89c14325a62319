/*
 * Keeps a pool of threads and hands each a fixed range of a round's indexes. run() publishes the
 * round under the mutex and raises round_; serve() wakes on that change, works the range its index
 * gives and counts itself off, and run() returns once the count is zero. The caller's `work` is
 * held by pointer, so workers use it only while run() is still waiting.
 */
#include "contribuciones/column_workers.h"

#include <algorithm>
#include <system_error>

namespace contribuciones {

ColumnWorkers::~ColumnWorkers() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  to_work_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void ColumnWorkers::start_up_to(int count) {
  while (static_cast<int>(threads_.size()) < count) {
    const int index = static_cast<int>(threads_.size());
    try {
      threads_.emplace_back([this, index] { serve(index); });
    } catch (const std::system_error&) {
      return;  // those started so far share the work
    }
  }
}

void ColumnWorkers::run(int n, int parts, const std::function<void(int, int)>& work) {
  parts = std::max(1, parts);
  start_up_to(parts - 1);
  const int helpers = std::min(parts - 1, static_cast<int>(threads_.size()));
  // Rounded up so that the parts cover n: 10 in 4 parts gives width 3 and ranges 0-3, 3-6, 6-9,
  // 9-10.
  const int width = (n + parts - 1) / parts;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    work_ = &work;
    width_ = width;
    n_ = n;
    parts_ = helpers;
    pending_ = helpers;
    ++round_;
  }
  if (helpers > 0) to_work_.notify_all();
  // The ranges after the helpers', on this thread.
  for (int part = helpers; part < parts; ++part) {
    const int from = std::min(n, part * width);
    work(from, std::min(n, from + width));
  }
  std::unique_lock<std::mutex> lock(mutex_);
  done_.wait(lock, [this] { return pending_ == 0; });
}

void ColumnWorkers::serve(int index) {
  unsigned long seen = 0;
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    to_work_.wait(lock, [&] { return stopping_ || round_ != seen; });
    if (stopping_) return;
    seen = round_;
    // A thread started for a wider round may first see the previous round's number; its index is
    // at or past that round's parts_, so it takes nothing and pending_ stays right.
    if (index >= parts_) continue;
    const std::function<void(int, int)>& work = *work_;
    const int from = std::min(n_, index * width_);
    const int to = std::min(n_, from + width_);
    lock.unlock();
    work(from, to);
    lock.lock();
    if (--pending_ == 0) done_.notify_one();
  }
}

}  // namespace contribuciones
