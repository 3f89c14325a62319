// Encodes values with a record layout into one line (without its CR LF; the
// output file adds it). Values are given in the order of the layout's data
// descriptors; X descriptors become blanks only when a later field follows.
// Descriptors left without a value add nothing to the line.
//
//   herd::RecordWriter out(kLayout);
//   out.text(tattoo).integer(day).real(index);
//   file.write_line(out.line());
//
// Giving a kind of value that the next descriptor does not take, or more values
// than the layout has, is a programming error (std::logic_error).
//
// A long section reuses one writer for all its rows: after clear() each field
// is written over the same columns of the line buffer, without allocating,
// and the blanks of X descriptors stay from the row before.
//
//   herd::RecordWriter row(kRowLayout);
//   for (...) {
//     row.clear();
//     row.text(tattoo).real(fxy);
//     file.write_line(row.line());
//   }
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "common/number_format.h"
#include "common/record_format.h"

namespace herd {

class RecordWriter {
 public:
  explicit RecordWriter(const RecordFormat& format) : format_(format) {}
  // The writer keeps a reference to the layout: it must outlive the writer.
  explicit RecordWriter(RecordFormat&&) = delete;

  RecordWriter& text(std::string_view value) {
    const FieldDescriptor& field = next_field(FieldKind::text);
    char* out = field_at(field);
    if (value.size() == static_cast<std::size_t>(field.width)) {
      copy(out, value);
    } else {
      put_text_field(out, value, field.width);
    }
    return *this;
  }
  RecordWriter& integer(std::int64_t value) {
    const FieldDescriptor& field = next_field(FieldKind::integer);
    put_integer_field(field_at(field), value, field.width);
    return *this;
  }
  RecordWriter& real(float value) {
    const FieldDescriptor& field = next_field(FieldKind::real);
    put_real_field(field_at(field), value, field.width, field.decimals);
    return *this;
  }
  // Fw.d from a double, rounded from its own exact decimal value.
  RecordWriter& real_double(double value) {
    const FieldDescriptor& field = next_field(FieldKind::real);
    put_real_field(field_at(field), value, field.width, field.decimals);
    return *this;
  }

  // The line as far as the values given.
  const std::string& line() const {
    if (line_.size() != length_) line_.resize(length_);
    return line_;
  }
  // Starts a new line with the same layout, keeping the buffer.
  void clear() {
    length_ = 0;
    next_field_ = 0;
  }

 private:
  // The next data descriptor, which must take a value of this kind.
  const FieldDescriptor& next_field(FieldKind kind) {
    if (next_field_ == format_.data_field_count() || format_.data_field(next_field_).kind != kind) wrong_value();
    return format_.data_field(next_field_++);
  }
  // Where the field's characters go. Blanks of X descriptors are written only
  // when a later field follows; past length_ the buffer holds the row before,
  // laid out the same way, whose blanks stay in place.
  char* field_at(const FieldDescriptor& field) {
    auto start = static_cast<std::size_t>(field.column);
    length_ = start + static_cast<std::size_t>(field.width);
    if (line_.size() < length_) extend(start);
    return line_.data() + start;
  }
  void extend(std::size_t start);
  // A field's characters; a short one without calling the library.
  static void copy(char* out, std::string_view value) {
    std::size_t n = value.size();
    if (n >= 8 && n <= 16) {  // two copies of eight that may overlap
      std::memcpy(out, value.data(), 8);
      std::memcpy(out + n - 8, value.data() + n - 8, 8);
    } else {
      std::memcpy(out, value.data(), n);
    }
  }
  [[noreturn]] void wrong_value() const;

  const RecordFormat& format_;
  // Holds the line; past `length_` it may still hold the rest of the row
  // before, whose blanks the next fields reuse.
  mutable std::string line_;
  std::size_t length_ = 0;
  int next_field_ = 0;  // of the data fields
};

}  // namespace herd
