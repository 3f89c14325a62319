/*
 * Turns one field of a split line into a number, or into a reason that quotes the line from that
 * field on. Callers test the reason, not the value, because a failed reading also gives 0. A
 * missing field is an error for whole_number() but a plain 0 for merit().
 */
#include "lists/list_numbers.h"

#include <charconv>
#include <limits>

#include "lists/unused_line.h"

namespace lists {

namespace {

constexpr std::size_t kMeritDigits = 15;

bool is_digit(char c) { return c >= '0' && c <= '9'; }
std::size_t sign_length(std::string_view text) { return !text.empty() && (text[0] == '-' || text[0] == '+'); }

}  // namespace

WholeNumber whole_number(const ListLine& line, std::size_t index) {
  if (index >= line.fields.size()) return {0, reason::no_number()};
  const ListField& field = line.fields[index];
  const std::string_view text = field.text;
  const std::size_t first = sign_length(text);
  // Refuses an empty text or a sign alone, so text[0] exists below.
  if (first == text.size()) return {0, reason::not_a_number(field.to_end)};
  long long value = 0;
  for (std::size_t k = first; k < text.size(); ++k) {
    if (!is_digit(text[k])) return {0, reason::not_a_number(field.to_end)};
    value = value * 10 + (text[k] - '0');
    // Tested at each digit, so the long long cannot overflow however long the field is. The sign
    // is applied later, which makes -2147483647 the lowest number read.
    if (value > std::numeric_limits<std::int32_t>::max()) return {0, reason::too_large(field.to_end)};
  }
  return {static_cast<std::int32_t>(text[0] == '-' ? -value : value), {}};
}

Merit merit(const ListLine& line, std::size_t index) {
  if (index >= line.fields.size()) return {};
  const ListField& field = line.fields[index];
  std::string text = field.text;
  bool point = false;
  std::size_t digits = 0;
  for (std::size_t i = sign_length(text); i < text.size(); ++i) {
    char& c = text[i];
    // Changes only the copy; the reason still quotes the comma as written. A second mark falls
    // through to the refusal, so "1.234,5" does not read.
    if (c == ',') c = '.';
    if (c == '.' && !point) {
      point = true;
    } else if (is_digit(c)) {
      ++digits;
    } else {
      return {0.0, reason::not_a_merit(field.to_end)};
    }
  }
  // Leading zeros count among the digits; "," or "-" alone has none.
  if (digits == 0 || digits > kMeritDigits) return {0.0, reason::not_a_merit(field.to_end)};
  // std::from_chars accepts a leading minus but not a plus.
  const char* first = text.data() + (text[0] == '+' ? 1 : 0);
  double value = 0.0;
  const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return {0.0, reason::not_a_merit(field.to_end)};
  return {value, {}};
}

std::string extra_fields(const ListLine& line, std::size_t fields, std::string_view what) {
  // With `fields` 1, the fields "5", "x", "y" give a reason that quotes from "x" on.
  if (line.fields.size() <= fields) return {};
  return reason::text_after(what, line.fields[fields].to_end);
}

}  // namespace lists
