/*
 * Cuts a line of text into a tattoo of fixed width and the fields after it, without judging
 * whether either makes sense. The results own their text, while split_at_carriage_returns()
 * returns views that last only as long as the line given to it.
 */
#include "lists/list_line.h"

#include "common/blanks.h"
#include "kinship/animal_table.h"

namespace lists {

namespace {

bool ends_tattoo(char c) { return c == '\t' || c == ';' || c == ','; }
bool ends_field(char c) { return herd::is_blank(c) || c == ';'; }

// Past the blanks, at most one ";" (or `also`) and the blanks after it.
std::string_view past_separator(std::string_view text, char also) {
  text = herd::skip_blanks(text);
  // One separator at most is taken, so a second one stays in the text and becomes part of the next
  // field.
  if (!text.empty() && (text.front() == ';' || text.front() == also)) text = herd::skip_blanks(text.substr(1));
  return text;
}

}  // namespace

ListLine read_list_line(std::string_view line) {
  line = herd::without_trailing_blanks_or_tabs(line);
  ListLine out;
  if (herd::skip_blanks(line).empty()) return out;
  out.blank = false;
  out.holds_a_digit = line.find_first_of("0123456789") != std::string_view::npos;

  const std::size_t length = static_cast<std::size_t>(kinship::kTattooLength);
  std::size_t end = 0;
  while (end < line.size() && end < length && !ends_tattoo(line[end])) ++end;
  out.tattoo = std::string(line.substr(0, end));
  out.tattoo.resize(length, ' ');
  // Reached only when all 11 columns were filled; a blank, tab, ";" or "," in column 12 ends the
  // tattoo properly.
  out.tattoo_too_long = end == length && end < line.size() && !herd::is_blank(line[end]) && !ends_tattoo(line[end]);

  std::string_view rest = past_separator(line.substr(end), ',');
  while (!rest.empty()) {
    // Starting at 1 also makes the rest shorter on every pass, so the loop ends. "AB12;;5" gives
    // the single field ";5", which then fails as a number.
    std::size_t field_end = 1;  // a field holds at least its first character, even a ";"
    while (field_end < rest.size() && !ends_field(rest[field_end])) ++field_end;
    out.fields.push_back({std::string(rest.substr(0, field_end)), std::string(rest)});
    // From the second field on "," no longer separates.
    rest = past_separator(rest.substr(field_end), ';');
  }
  return out;
}

std::vector<std::string_view> split_at_carriage_returns(std::string_view line) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  // Empty pieces are kept: "a\r\rb" gives "a", "" and "b".
  for (std::size_t cr; (cr = line.find('\r', start)) != std::string_view::npos; start = cr + 1) {
    pieces.push_back(line.substr(start, cr - start));
  }
  pieces.push_back(line.substr(start));
  return pieces;
}

}  // namespace lists
