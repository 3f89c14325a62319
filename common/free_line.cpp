/*
 * Joins texts and numbers into one line; last_ remembers what was added last, and text() and
 * before_number() decide from it whether a blank goes in first.
 */
#include "common/free_line.h"

#include "common/number_format.h"

namespace herd {

FreeLine& FreeLine::text(std::string_view value) {
  // Texts join without a blank: "A", 5, "B", "C" gives " A 5 BC".
  if (last_ == Last::number) line_ += ' ';
  line_.append(value);
  last_ = Last::text;
  return *this;
}

void FreeLine::before_number() {
  // One blank after a text or between two numbers; none for a first value.
  if (last_ != Last::nothing) line_ += ' ';
  last_ = Last::number;
}

FreeLine& FreeLine::integer(std::int64_t value) {
  before_number();
  append_free_integer(line_, value);
  return *this;
}

FreeLine& FreeLine::real(float value) {
  before_number();
  append_free_real(line_, value);
  return *this;
}

std::string FreeLine::str() const { return line_; }

std::string free_text(std::string_view text) { return FreeLine().text(text).str(); }

std::string free_count(std::string_view text, std::int64_t count) { return FreeLine().text(text).integer(count).str(); }

}  // namespace herd
