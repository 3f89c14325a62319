#include "record_writer.h"

#include <stdexcept>

#include "number_format.h"

namespace herd {

const FieldDescriptor& RecordWriter::next_field(FieldKind kind) {
  // Blanks of X descriptors are written only when a later field follows.
  int blanks = 0;
  while (next_descriptor_ < format_.size() && !format_[next_descriptor_].takes_value()) {
    blanks += format_[next_descriptor_++].width;
  }
  if (next_descriptor_ == format_.size()) throw std::logic_error("more values than the record layout takes");
  const FieldDescriptor& field = format_[next_descriptor_++];
  if (field.kind != kind) throw std::logic_error("value of another kind than the record layout field");
  line_.append(static_cast<std::size_t>(blanks), ' ');
  return field;
}

RecordWriter& RecordWriter::text(std::string_view value) {
  append_text_field(line_, value, next_field(FieldKind::text).width);
  return *this;
}

RecordWriter& RecordWriter::integer(std::int64_t value) {
  append_integer_field(line_, value, next_field(FieldKind::integer).width);
  return *this;
}

RecordWriter& RecordWriter::real(float value) {
  const FieldDescriptor& field = next_field(FieldKind::real);
  append_real_field(line_, value, field.width, field.decimals);
  return *this;
}

RecordWriter& RecordWriter::real_double(double value) {
  const FieldDescriptor& field = next_field(FieldKind::real);
  append_real_field(line_, value, field.width, field.decimals);
  return *this;
}

void RecordWriter::clear() {
  line_.clear();
  next_descriptor_ = 0;
}

}  // namespace herd
