// Work shared among threads. Which thread does which piece must not matter
// to the results: every piece writes only its own outputs, so the figures
// are the same with any number of threads. A piece that throws (out of
// memory) stops the others taking more, and its exception is thrown again in
// the calling thread, which the program's fatal-error path then reports.
#pragma once

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace herd {

// work(thread) on this thread (thread 0) and on up to `threads` - 1 more at
// once (1, 2, ...). Each takes its pieces from a queue the work keeps (an
// atomic counter), so that a thread the system refuses to start leaves its
// pieces to the threads that run.
void share_work(int threads, const std::function<void(int thread)>& work);

// work(i) for every i in [0, count), on at most `threads` threads (the
// calling one among them), each taking the next piece not yet taken.
template <typename Work>
void share_among(int count, int threads, Work work) {
  std::atomic<int> next{0};
  std::mutex failing;
  std::exception_ptr failure;
  auto take = [&] {
    try {
      for (int i = next++; i < count; i = next++) work(i);
    } catch (...) {
      next = count;
      const std::lock_guard<std::mutex> lock(failing);
      if (!failure) failure = std::current_exception();
    }
  };
  const int helpers = std::min(count, threads) - 1;
  std::vector<std::thread> running;
  for (int h = 0; h < helpers; ++h) running.emplace_back(take);
  take();
  for (std::thread& t : running) t.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace herd
