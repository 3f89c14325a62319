/*
 * Grows the line buffer for a field and raises the writer's layout errors.
 */
#include "common/record_writer.h"

#include <stdexcept>

namespace herd {

void RecordWriter::extend(std::size_t start) {
  // Blanks fill only the skipped columns; the field's own characters are overwritten by the
  // caller.
  if (line_.size() < start) line_.resize(start, ' ');
  line_.resize(length_);
}

void RecordWriter::wrong_value() const {
  if (next_field_ == format_.data_field_count()) throw std::logic_error("more values than the record layout takes");
  throw std::logic_error("value of another kind than the record layout field");
}

}  // namespace herd
