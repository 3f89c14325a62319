// The I/F/A field codec.
//
//   - Any field text decodes without a crash (a fault is a false result).
//   - A decoded number written back into its field and read again gives the
//     same number; a real written with Fw.d and read back writes the same
//     field again (the value as rounded survives the trip).
//   - The free-form spelling of a real (nine significant digits) reads back as
//     exactly the same single-precision value.
//   - Any layout text either parses or throws std::invalid_argument, and a
//     line decoded and re-encoded with a parsed layout gives fields of the
//     layout's widths.
//
// Input: byte 0 chooses the width (1-24), byte 1 the decimals, bytes 2-5 a
// float's bits, bytes 6-13 an integer; the rest is field text. After a first
// newline in the field text, the part before it is tried as a layout and the
// part after it as a line.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/fatal_error.h"
#include "fuzz/fuzz_check.h"
#include "common/number_format.h"
#include "common/record_format.h"
#include "common/record_reader.h"
#include "common/record_writer.h"

namespace {

bool all_asterisks(std::string_view field) { return field.find_first_not_of('*') == std::string_view::npos; }

bool is_special(std::string_view field) {
  return field.find("Inf") != std::string_view::npos || field.find("NaN") != std::string_view::npos;
}

std::string real_field(float value, int width, int decimals) {
  std::string out;
  herd::append_real_field(out, value, width, decimals);
  herd_fuzz::check(static_cast<int>(out.size()) == width, "real field of the wrong width", out);
  return out;
}

void check_integer(std::string_view field) {
  constexpr std::int64_t kLow = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kHigh = std::numeric_limits<std::int64_t>::max();
  std::int64_t value = 0;
  if (!herd::decode_integer(field, kLow, kHigh, value, nullptr)) return;
  std::string written;
  herd::append_integer_field(written, value, 24);
  std::int64_t back = 0;
  herd_fuzz::check(herd::decode_integer(written, kLow, kHigh, back, nullptr) && back == value,
                   "integer does not read back", written);
  std::int64_t narrow = 0;
  bool fits32 = value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
  herd_fuzz::check(herd::decode_integer(field, std::numeric_limits<std::int32_t>::min(),
                                        std::numeric_limits<std::int32_t>::max(), narrow, nullptr) == fits32,
                   "32-bit range check", std::string(field));
}

void check_real_field(float value, int width, int decimals) {
  std::string first = real_field(value, width, decimals);
  if (all_asterisks(first) || is_special(first)) return;
  float back = 0;
  herd_fuzz::check(herd::decode_real(first, decimals, back, nullptr), "written real field does not decode", first);
  herd_fuzz::check(real_field(back, width, decimals) == first, "real field changes when written again", first);
}

void check_free_real(float value) {
  if (!std::isfinite(value)) return;
  std::string spelled;
  herd::append_free_real(spelled, value);
  float back = 0;
  herd_fuzz::check(herd::decode_real(spelled, 0, back, nullptr), "free-form real does not decode", spelled);
  // A negative zero is spelled as zero.
  herd_fuzz::check(back == value && (value == 0 || std::signbit(back) == std::signbit(value)),
                   "free-form real reads back different", spelled);
}

void check_layout(std::string_view layout_text, std::string_view line) {
  try {
    herd::RecordFormat layout(layout_text);
    herd::RecordReader in(layout, line, "fuzz", 1);
    herd::RecordWriter out(layout);
    int width = 0;
    for (int i = 0; i < layout.size(); ++i) {
      const herd::FieldDescriptor& field = layout[i];
      if (field.kind == herd::FieldKind::skip) continue;
      width = 0;
      for (int k = 0; k <= i; ++k) width += layout[k].width;
      if (field.kind == herd::FieldKind::text) out.text(in.text(field.width));
      if (field.kind == herd::FieldKind::integer) out.integer(in.int64());
      if (field.kind == herd::FieldKind::real) out.real(in.real());
      herd_fuzz::check(static_cast<int>(out.line().size()) == width, "encoded line of the wrong width", out.line());
    }
  } catch (const std::invalid_argument&) {
  } catch (const herd::FatalError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 14) return 0;
  int width = 1 + data[0] % 24;
  int decimals = data[1] % width;
  float value;
  std::memcpy(&value, data + 2, sizeof value);
  std::int64_t integer;
  std::memcpy(&integer, data + 6, sizeof integer);
  std::string_view text(reinterpret_cast<const char*>(data + 14), size - 14);

  check_integer(text);
  float decoded = 0;
  if (herd::decode_real(text, decimals, decoded, nullptr)) {
    check_real_field(decoded, width, decimals);
    check_free_real(decoded);
  }
  check_real_field(value, width, decimals);
  check_free_real(value);

  std::string spelled;
  herd::append_integer_field(spelled, integer, width);
  herd_fuzz::check(static_cast<int>(spelled.size()) == width, "integer field of the wrong width", spelled);
  if (!all_asterisks(spelled)) {
    std::int64_t back = 0;
    herd_fuzz::check(herd::decode_integer(spelled, std::numeric_limits<std::int64_t>::min(),
                                          std::numeric_limits<std::int64_t>::max(), back, nullptr) &&
                         back == integer,
                     "written integer field reads back different", spelled);
  }

  std::size_t newline = text.find('\n');
  if (newline != std::string_view::npos) check_layout(text.substr(0, newline), text.substr(newline + 1));
  return 0;
}
