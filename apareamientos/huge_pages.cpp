#include "huge_pages.h"

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace apareamientos {

void advise_huge_pages([[maybe_unused]] void* start, [[maybe_unused]] std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  // A refusal leaves ordinary pages, which is fine.
  (void)madvise(start, bytes, MADV_HUGEPAGE);
#endif
}

}  // namespace apareamientos
