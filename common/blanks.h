// A fixed-column text as a list, a page or a spreadsheet shows it: without
// the blanks that fill its columns on the right (a tattoo of fewer than 11
// characters, a crotal).
#pragma once

#include <string>
#include <string_view>

namespace herd {

inline std::string without_trailing_blanks(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

}  // namespace herd
