// Pieces of work shared among threads: each thread takes the next piece not
// yet taken. Which thread does which piece must not matter to the results:
// every piece writes only its own outputs.
#pragma once

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace evaluacion {

// work(i) for every i in [0, count), on at most `threads` threads (the
// calling one among them). A piece that throws (out of memory) stops the
// others taking more, and its exception is thrown again here.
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

}  // namespace evaluacion
