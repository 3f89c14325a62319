// Free-form lines: any sequence of texts, integers and reals gives one line
// laid out by the rule (a leading blank; texts as stored; a number after a
// text gets a blank before it; every number a blank after it, dropped when
// the number ends the line), with every number spelled as on its own.
//
// Input: a sequence of items; byte k % 3 chooses text (then a length byte and
// the bytes), integer (8 bytes) or real (4 bytes).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "common/free_line.h"
#include "fuzz/fuzz_check.h"
#include "common/number_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  herd::FreeLine line;
  std::string expected = " ";
  enum { nothing, text, number } last = nothing;
  std::size_t i = 0;
  while (i < size) {
    std::uint8_t kind = data[i++] % 3;
    if (kind == 0) {
      std::size_t length = i < size ? data[i++] : 0;
      if (length > size - i) length = size - i;
      std::string_view value(reinterpret_cast<const char*>(data + i), length);
      i += length;
      line.text(value);
      expected += value;
      last = text;
      continue;
    }
    std::string spelled;
    if (kind == 1) {
      std::int64_t value = 0;
      std::size_t n = size - i < sizeof value ? size - i : sizeof value;
      std::memcpy(&value, data + i, n);
      i += n;
      line.integer(value);
      herd::append_free_integer(spelled, value);
    } else {
      float value = 0;
      std::size_t n = size - i < sizeof value ? size - i : sizeof value;
      std::memcpy(&value, data + i, n);
      i += n;
      line.real(value);
      herd::append_free_real(spelled, value);
    }
    if (last == text) expected += ' ';
    expected += spelled;
    expected += ' ';
    last = number;
  }
  if (last == number) expected.pop_back();
  herd_fuzz::check(line.str() == expected, "free-form line laid out wrong", line.str());
  return 0;
}
