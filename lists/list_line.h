// One line of a staff list as staff write it, in Notepad or from a
// spreadsheet's export.
//
// The tattoo stands in columns 1-11; it ends sooner at a tab, ";" or ",", and
// is then filled with blanks to 11 characters (a line whose column 12 holds
// more of it has a tattoo too long). Then come the line's fields,
// each after blanks, tabs or one ";" (with blanks around it or not); the
// first field may also follow one "," after the tattoo, as a spreadsheet's
// comma export writes it. A "," inside a field is the field's own, so a
// merit keeps its decimal comma ("2,5"). Blanks and tabs at the end of the
// line are passed over; a line of blanks alone is nothing.
//
// The lines themselves end at a line feed, a CR LF or a carriage return
// alone (a spreadsheet's "Macintosh" text): split_at_carriage_returns() cuts
// a line of the file at every carriage return left in it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lists {

struct ListField {
  std::string text;    // the field alone
  std::string to_end;  // the line from the field on, as a reason quotes it
};

struct ListLine {
  bool blank = true;              // nothing but blanks: not an entry
  std::string tattoo;             // 11 characters
  std::vector<ListField> fields;  // after the tattoo, in order
  bool holds_a_digit = false;     // a line of headings holds none
  bool tattoo_too_long = false;   // column 12 goes on with the tattoo
};

ListLine read_list_line(std::string_view line);

// The pieces of a line of the file between its carriage returns (the line
// itself when it holds none).
std::vector<std::string_view> split_at_carriage_returns(std::string_view line);

}  // namespace lists
