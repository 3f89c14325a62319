/*
 * Runs one callable on the calling thread and its helpers, then rethrows the first exception
 * recorded.
 */
#include "common/shared_work.h"

#include <system_error>

namespace herd {

void share_work(int threads, const std::function<void(int thread)>& work) {
  std::mutex failing;
  std::exception_ptr failure;
  auto run = [&](int thread) {
    try {
      work(thread);
    } catch (...) {
      const std::lock_guard<std::mutex> lock(failing);
      if (!failure) failure = std::current_exception();
    }
  };
  std::vector<std::thread> pool;
  // With `threads` at 1 or less no helper starts.
  for (int t = 1; t < threads; ++t) {
    try {
      pool.emplace_back(run, t);
    } catch (const std::system_error&) {
      break;  // the threads started so far share the work
    }
  }
  run(0);
  for (std::thread& thread : pool) thread.join();
  // Read without the lock: after the joins no helper can still write it.
  if (failure) std::rethrow_exception(failure);
}

}  // namespace herd
