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
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "record_format.h"

namespace herd {

class RecordWriter {
 public:
  explicit RecordWriter(const RecordFormat& format) : format_(format) {}
  // The writer keeps a reference to the layout: it must outlive the writer.
  explicit RecordWriter(RecordFormat&&) = delete;

  RecordWriter& text(std::string_view value);
  RecordWriter& integer(std::int64_t value);
  RecordWriter& real(float value);
  // Fw.d from a double, rounded from its own exact decimal value.
  RecordWriter& real_double(double value);

  const std::string& line() const { return line_; }
  // Starts a new line with the same layout, keeping the buffer's capacity.
  void clear();

 private:
  const FieldDescriptor& next_field(FieldKind kind);

  const RecordFormat& format_;
  std::string line_;
  int next_descriptor_ = 0;
};

}  // namespace herd
