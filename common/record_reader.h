// Decodes one line of a data file with a record layout. Each call takes the
// next data descriptor of the layout (X descriptors are skipped on the way):
//
//   herd::RecordReader in(kLayout, line, file.name(), file.line_number());
//   std::string tattoo = in.text(11);
//   std::int64_t day = in.int64();
//
// A line shorter than the layout reads as if padded with blanks; columns past
// the layout are ignored. A field that is not a valid number throws FatalError
// naming the fault, the file and the line number. Asking for a kind of value
// that the next descriptor does not hold is a programming error
// (std::logic_error).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/record_format.h"

namespace herd {

class RecordReader {
 public:
  RecordReader(const RecordFormat& format, std::string_view line, std::string_view file_name, long line_number);
  // The reader keeps a reference to the layout: it must outlive the reader.
  RecordReader(RecordFormat&&, std::string_view, std::string_view, long) = delete;

  // Aw into a text of `length` characters: the rightmost `length` characters
  // when w >= length, else the w characters followed by blanks.
  std::string text(int length);
  std::int32_t int32();
  std::int64_t int64();
  float real();

  // The line being decoded, without its terminator.
  std::string_view line() const { return line_; }

 private:
  std::string_view next_field(FieldKind kind, const FieldDescriptor** descriptor);
  std::int64_t integer(std::int64_t low, std::int64_t high);
  [[noreturn]] void field_error(std::string_view what) const;

  const RecordFormat& format_;
  std::string_view line_;
  std::string_view file_name_;
  long line_number_;
  int next_descriptor_ = 0;
  int column_ = 0;
};

// Field decoders, also usable on their own. They return false on a field error.
bool decode_integer(std::string_view field, std::int64_t low, std::int64_t high, std::int64_t& value,
                    std::string_view* fault);
bool decode_real(std::string_view field, int decimals, float& value, std::string_view* fault);

}  // namespace herd
