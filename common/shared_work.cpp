#include "common/shared_work.h"

#include <system_error>
#include <thread>
#include <vector>

namespace herd {

void share_work(int threads, const std::function<void(int thread)>& work) {
  std::vector<std::thread> pool;
  for (int t = 1; t < threads; ++t) {
    try {
      pool.emplace_back(work, t);
    } catch (const std::system_error&) {
      break;  // the threads started so far share the work
    }
  }
  work(0);
  for (std::thread& thread : pool) thread.join();
}

}  // namespace herd
