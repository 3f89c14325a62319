/*
 * Reads one line of the list from left to right: first the tattoo, then at most one separator,
 * then a signed whole number with nothing after it. The first rule that fails decides the reason
 * given, and the tattoo read so far goes back with it so that the caller can report both. Nothing
 * is thrown here for a bad line.
 */
#include "cubriciones/list_line.h"

#include <limits>

#include "common/code_page_text.h"
#include "kinship/animal_table.h"

namespace cubriciones {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_separator(char c) { return c == '\t' || c == ';' || c == ','; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::string_view skip_blanks(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  return text;
}

std::string_view without_trailing_blanks(std::string_view text) {
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

std::string quoted(std::string_view text) {
  std::string out(1, '"');
  out.append(text);
  out.push_back('"');
  return out;
}

ListLine unreadable(std::string tattoo, std::string reason) {
  return {ListLine::Kind::unreadable, std::move(tattoo), 0, std::move(reason)};
}

}  // namespace

ListLine read_list_line(std::string_view line) {
  line = without_trailing_blanks(line);
  if (skip_blanks(line).empty()) return {};

  const std::size_t length = static_cast<std::size_t>(kinship::kTattooLength);
  std::size_t end = 0;
  while (end < line.size() && end < length && !is_separator(line[end])) ++end;
  std::string tattoo(line.substr(0, end));
  tattoo.resize(length, ' ');

  std::string_view rest = skip_blanks(line.substr(end));
  // Tabs have already gone as blanks. Only one mark is skipped, so ";;3" leaves ";3", which is
  // then refused as a number.
  if (!rest.empty() && (rest.front() == ';' || rest.front() == ',')) rest = skip_blanks(rest.substr(1));
  if (rest.empty()) return unreadable(std::move(tattoo), "sin número"_cp);

  const std::size_t first_digit = rest.front() == '-' || rest.front() == '+' ? 1 : 0;
  std::size_t digits = first_digit;
  while (digits < rest.size() && is_digit(rest[digits])) ++digits;
  // A sign without digits fails here, and so does a character right against the digits, as in
  // "3.5" or "3;". In "3 x" the blank ends the number and the next check reports the "x".
  if (digits == first_digit || (digits < rest.size() && !is_blank(rest[digits]))) {
    return unreadable(std::move(tattoo), "número no válido: "_cp + quoted(rest));
  }
  if (const std::string_view after = skip_blanks(rest.substr(digits)); !after.empty()) {
    return unreadable(std::move(tattoo), "texto detrás del número: "_cp + quoted(after));
  }

  long long value = 0;
  for (std::size_t k = first_digit; k < digits; ++k) {
    value = value * 10 + (rest[k] - '0');
    // Tested after each digit, so value stays far below the limit of long long however many digits
    // there are. The sign comes later, so -2147483648 is refused too.
    if (value > std::numeric_limits<std::int32_t>::max()) {
      return unreadable(std::move(tattoo), "número demasiado grande: "_cp + quoted(rest));
    }
  }
  if (rest.front() == '-') value = -value;
  return {ListLine::Kind::entry, std::move(tattoo), static_cast<std::int32_t>(value), {}};
}

std::vector<std::string_view> split_at_carriage_returns(std::string_view line) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  // An empty piece is kept: "a\r\rb" gives "a", "" and "b", so a caller that counts pieces counts
  // the blank lines as well.
  for (std::size_t cr; (cr = line.find('\r', start)) != std::string_view::npos; start = cr + 1) {
    pieces.push_back(line.substr(start, cr - start));
  }
  pieces.push_back(line.substr(start));
  return pieces;
}

}  // namespace cubriciones
