// One line of cubriciones.txt as staff write it.
//
// The tattoo stands in columns 1-11 (it ends sooner at a tab, ";" or ",",
// as a spreadsheet's export writes it, and is then filled with blanks to 11).
// The number follows wherever it stands after the tattoo: after any blanks or
// tabs, or after one ";" or ",", with a sign or none. A line of blanks alone
// is nothing. A line with no number, a number that does not read, one beyond
// the largest whole number or text after the number is unreadable, with the
// reason.
//
// The lines themselves end at a line feed, a CR LF or a carriage return alone
// (a spreadsheet's "Macintosh" text): split_at_carriage_returns() cuts a line
// of the file at every carriage return left in it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cubriciones {

struct ListLine {
  enum class Kind { blank, entry, unreadable };
  Kind kind = Kind::blank;
  std::string tattoo;       // 11 characters
  std::int32_t number = 0;  // for an entry
  std::string reason;       // for an unreadable line
};

ListLine read_list_line(std::string_view line);

// The pieces of a line of the file between its carriage returns (the line
// itself when it holds none).
std::vector<std::string_view> split_at_carriage_returns(std::string_view line);

}  // namespace cubriciones
