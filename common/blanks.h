// Blanks around a text, for the fixed columns of the data files and the
// lines staff type or export:
//
//   is_blank(c)                          a blank or a tab
//   skip_blanks(text)                    without the blanks and tabs before it
//   without_trailing_blanks_or_tabs(text) without the blanks and tabs after it
//   trimmed(text)                        without blanks and tabs on both sides
//   trimmed_view(text)                   the same, as a view into the text
//   without_trailing_blanks(text)        without the blanks (only) that fill
//                                        its columns on the right
//   without_surrounding_blanks(text)     without the blanks (only) on both
//                                        sides, as a right-aligned field shows
//
// A fixed-column text as a list, a page or a spreadsheet shows it (a tattoo of
// fewer than 11 characters, a crotal, a report's figure) loses its filling
// blanks and keeps any tab, which is data there; what staff type or export
// may be set off by tabs too.
#pragma once

#include <string>
#include <string_view>

namespace herd {

constexpr bool is_blank(char c) { return c == ' ' || c == '\t'; }

constexpr std::string_view skip_blanks(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  return text;
}

constexpr std::string_view without_trailing_blanks_or_tabs(std::string_view text) {
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

constexpr std::string_view trimmed_view(std::string_view text) {
  return without_trailing_blanks_or_tabs(skip_blanks(text));
}

inline std::string trimmed(std::string_view text) { return std::string(trimmed_view(text)); }

inline std::string without_trailing_blanks(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

inline std::string without_surrounding_blanks(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  return start == std::string_view::npos ? std::string() : without_trailing_blanks(text.substr(start));
}

}  // namespace herd
