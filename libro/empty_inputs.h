// A step of libro's menu whose first input is there but empty (no byte but
// blanks and line ends: an empty genea.dat or partos.txt, say) is not run:
// libro says which file is empty and what to do first.
#pragma once

#include <span>
#include <string_view>

#include "common/console.h"

namespace libro {

// True, after saying so, when the first input of the first of `programs` is
// empty.
bool refuse_empty_first_input(herd::Console& console, std::span<const std::string_view> programs);

}  // namespace libro
