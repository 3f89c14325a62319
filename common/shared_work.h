// Work shared among threads: work(t) runs on this thread (t = 0) and on up
// to `threads` - 1 more at once (t = 1, 2, ...). Each takes its pieces from a
// queue the work keeps (an atomic counter), so that a thread the system
// refuses to start leaves its pieces to the threads that run.
#pragma once

#include <functional>

namespace herd {

void share_work(int threads, const std::function<void(int thread)>& work);

}  // namespace herd
