/*
 * Builds a summary line by padding the label to 45 columns and passing it with its value to a
 * record writer, whose layout depends on the kind of value.
 */
#include "common/summary_line.h"

#include <stdexcept>

#include "common/record_format.h"
#include "common/record_writer.h"

namespace herd {

namespace {

constexpr int kLabelWidth = 45;

inline constexpr RecordFormat kCount{"(A45,I12)"};
inline constexpr RecordFormat kNotDefinedValue{"(A45,A12)"};

}  // namespace

std::string left_aligned(std::string_view text, int width) {
  std::string out(text);
  if (static_cast<int>(out.size()) < width) out.append(static_cast<std::size_t>(width) - out.size(), ' ');
  return out;
}

std::string summary_line(std::string_view label, long long count) {
  RecordWriter out(kCount);
  out.text(left_aligned(label, kLabelWidth)).integer(count);
  return out.line();
}

std::string summary_line(std::string_view label, std::optional<double> value, int decimals) {
  // An absent value returns before `decimals` is checked.
  if (!value) return summary_line_not_defined(label);
  if (decimals < 0 || decimals > 9) throw std::logic_error("summary_line: decimals out of 0..9");
  // The layout is a named object because the writer keeps only a reference to it; 2 decimals give
  // (A45,F12.2).
  const RecordFormat layout("(A45,F12." + std::to_string(decimals) + ")");
  RecordWriter out(layout);
  out.text(left_aligned(label, kLabelWidth)).real_double(*value);
  return out.line();
}

std::string summary_line_not_defined(std::string_view label) {
  RecordWriter out(kNotDefinedValue);
  out.text(left_aligned(label, kLabelWidth)).text(kNotDefined);
  return out.line();
}

}  // namespace herd
