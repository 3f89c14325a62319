// Asks the operating system to back a large array with huge pages, which cuts
// the cost of touching it for the first time. Only a hint: where the system
// has no such call this does nothing, and the array's contents never depend on
// it.
#pragma once

#include <cstddef>

namespace apareamientos {

// The alignment that lets an array start on a huge page.
inline constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;

void advise_huge_pages(void* start, std::size_t bytes);

}  // namespace apareamientos
