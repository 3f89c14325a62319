// Threads that share out the columns of a product, started once and kept
// for the whole solve: an active-set step takes a few milliseconds, and
// starting its threads anew each time would cost a good part of that.
//
// run() splits [0, n) into `parts` ranges of the same width, each handed to
// one thread (the last to the calling one) and returns when all are done.
// What a range gets does not depend on which thread works it.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace contribuciones {

class ColumnWorkers {
 public:
  ColumnWorkers() = default;
  ~ColumnWorkers();
  ColumnWorkers(const ColumnWorkers&) = delete;
  ColumnWorkers& operator=(const ColumnWorkers&) = delete;

  // `work(from, to)` over [0, n) in `parts` ranges (at least one); fewer
  // when threads cannot be started, the rest then on the calling thread.
  void run(int n, int parts, const std::function<void(int, int)>& work);

 private:
  void serve(int index);
  void start_up_to(int count);

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable to_work_;
  std::condition_variable done_;
  const std::function<void(int, int)>* work_ = nullptr;
  int width_ = 0;
  int n_ = 0;
  int parts_ = 0;             // ranges handed to workers in this round
  unsigned long round_ = 0;   // a new round of work
  int pending_ = 0;           // ranges of this round not yet done
  bool stopping_ = false;
};

}  // namespace contribuciones
