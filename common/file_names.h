// File names in the working folder, matched without regard to letter case:
// GENEA.DAT names the file genea.dat when that is the one that exists.
#pragma once

#include <string>
#include <string_view>

namespace herd {

// The name of the existing file in the working folder whose name equals `name`
// without regard to ASCII letter case (an exact match first); `name` itself
// when there is none.
std::string resolve_file_name(std::string_view name);

}  // namespace herd
