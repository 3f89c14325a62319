// The numbers of the plan search: sows, boars, the places of the matings not
// planned, and the nodes of the flow, all as indexes of the vectors that hold
// them. The plan's problem counts in int (plan_problem.h); the search turns
// those counts into indexes once, where it starts.
#pragma once

#include <cstddef>

namespace cubriciones {

using Index = std::size_t;

inline constexpr Index kNoNode = static_cast<Index>(-1);

inline Index index_of(int count) { return static_cast<Index>(count); }

}  // namespace cubriciones
