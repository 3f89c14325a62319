// One line of a staff list: any bytes give a tattoo of 11 characters, fields
// that are pieces of the line in order, and numbers that read or give a
// reason; and a line the plan writes reads back as the plan's, with its
// number.
//
// Input: the line; its first four bytes are also the number written (0 or
// more).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "lists/list_line.h"
#include "lists/list_numbers.h"
#include "lists/mating_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using herd_fuzz::check;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (std::string_view piece : lists::split_at_carriage_returns(text)) {
    check(piece.find('\r') == std::string_view::npos, "a piece holds no carriage return");
    const lists::ListLine in = lists::read_list_line(piece);
    if (in.blank) continue;
    check(in.tattoo.size() == 11, "the tattoo has 11 characters", in.tattoo);
    std::size_t from = 0;
    for (const lists::ListField& field : in.fields) {
      check(!field.text.empty(), "a field is not empty");
      const std::size_t at = piece.find(field.to_end, from);
      check(at != std::string_view::npos && field.to_end.compare(0, field.text.size(), field.text) == 0,
            "a field is the line from its place", field.to_end);
      from = at + 1;
    }
    const lists::WholeNumber number = lists::whole_number(in, 0);
    if (in.fields.empty()) check(!number.reason.empty(), "no field, no number");
    if (!number.reason.empty()) check(number.value == 0, "a number that does not read is 0");
    lists::merit(in, 1);
  }
  std::int32_t number = 0;
  std::memcpy(&number, data, size < sizeof number ? size : sizeof number);
  number &= 0x7fffffff;  // the plan writes litters, never below 0
  const std::string written = lists::mating_list_line("ES000000006", number);
  const lists::WholeNumber back = lists::mating_list_number(lists::read_list_line(written));
  check(written.find('*') == std::string::npos, "no asterisks", written);
  check(back.reason.empty() && back.value == number, "the plan's line reads back", written);
  check(lists::written_by_the_plan(written + "\r\n"), "the plan's line is told as the plan's", written);
  return 0;
}
