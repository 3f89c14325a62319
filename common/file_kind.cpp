#include "common/file_kind.h"

#include <algorithm>
#include <limits>

#include "common/record_reader.h"

namespace herd {
namespace {

// The first column (from 0) of the layout's last whole or real number.
std::size_t last_number_column(const RecordFormat& format) {
  std::size_t last_number = 0;
  for (int i = 0; i < format.size(); ++i) {
    if (format[i].kind == FieldKind::integer || format[i].kind == FieldKind::real) {
      last_number = static_cast<std::size_t>(format[i].column);
    }
  }
  return last_number;
}

// True when the field reads as a number of its kind, or is a text or skip.
bool field_reads(const FieldDescriptor& field, std::string_view present) {
  std::int64_t whole = 0;
  float real = 0;
  if (field.kind == FieldKind::integer) {
    return decode_integer(present, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
                          whole, nullptr);
  }
  if (field.kind == FieldKind::real) return decode_real(present, field.decimals, real, nullptr);
  return true;
}

// True when `line` decodes with `format` without a field error, every
// `separator` in it stands inside a text field, and, when it holds more than
// one separator, it reaches the layout's last number (a line of separated
// values is short: its numbers would all read as blank columns).
bool reads_as_record(std::string_view line, const RecordFormat& format, char separator) {
  if (line.size() <= last_number_column(format) && std::count(line.begin(), line.end(), separator) > 1) {
    return false;
  }
  for (int i = 0; i < format.size(); ++i) {
    const FieldDescriptor& field = format[i];
    const auto column = static_cast<std::size_t>(field.column);
    std::string_view present =
        column < line.size() ? line.substr(column, static_cast<std::size_t>(field.width)) : std::string_view();
    if (field.kind == FieldKind::text) continue;
    if (present.find(separator) != std::string_view::npos || !field_reads(field, present)) return false;
  }
  return true;
}

}  // namespace

std::size_t utf8_byte_order_mark(std::string_view contents) { return contents.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0; }

bool is_utf16(std::string_view contents) {
  std::string_view mark = contents.substr(0, 2);
  bool marked = mark == "\xFF\xFE" || mark == "\xFE\xFF";
  if (marked && contents.size() == 2) return true;  // an empty Unicode text
  // The first characters (up to 64, after the mark) are one NUL and one other
  // byte each, the NUL always on the same side. A fixed-column line never
  // looks so: its number and skipped columns hold digits and blanks.
  std::string_view text = marked ? contents.substr(2) : contents;
  std::size_t pairs = std::min<std::size_t>(text.size() / 2, 64);
  if (pairs < (marked ? 1 : 2)) return false;
  for (std::size_t nul_side : {0, 1}) {
    bool every_pair = true;
    for (std::size_t i = 0; i < pairs && every_pair; ++i) {
      every_pair = text[2 * i + nul_side] == '\0' && text[2 * i + 1 - nul_side] != '\0';
    }
    if (every_pair) return true;
  }
  return false;
}

char separated_values_separator(std::string_view line, const RecordFormat& format) {
  for (char separator : {';', '\t'}) {
    if (line.find(separator) != std::string_view::npos && !reads_as_record(line, format, separator)) {
      return separator;
    }
  }
  return '\0';
}

}  // namespace herd
