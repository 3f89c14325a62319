/*
 * Writes and reads back the lines of one list, so that both directions agree.
 * written_by_the_plan() rests on that: it reads each line, writes it again and compares the text.
 */
#include "lists/mating_list.h"

#include "common/code_page_text.h"
#include "common/record_format.h"
#include "common/record_writer.h"

namespace lists {

namespace {

inline constexpr herd::RecordFormat kLine{"(A11,4X,I4)"};
inline constexpr herd::RecordFormat kTattoo{"(A11)"};
constexpr std::string_view kGap = "    ";  // the 4X
constexpr std::int32_t kLargestInColumns = 9999;

}  // namespace

std::string mating_list_line(std::string_view tattoo, std::int32_t number) {
  // 9999 is the last number that fits I4; 10000 goes the other way and fills columns 16-20.
  if (number >= 0 && number <= kLargestInColumns) return herd::RecordWriter(kLine).text(tattoo).integer(number).line();
  return herd::RecordWriter(kTattoo).text(tattoo).line() + std::string(kGap) + std::to_string(number);
}

WholeNumber mating_list_number(const ListLine& line) {
  WholeNumber number = whole_number(line, 0);
  // A number that does not read keeps its own reason; extra fields are looked at only after a good
  // one.
  if (number.reason.empty()) number.reason = extra_fields(line, 1, "número"_cp);
  return number;
}

bool written_by_the_plan(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t end = bytes.find("\r\n");
    // A last line without CR LF is enough to refuse the list; empty `bytes` pass as true.
    if (end == std::string_view::npos) return false;
    const std::string_view text = bytes.substr(0, end);
    const ListLine in = read_list_line(text);
    const WholeNumber number = mating_list_number(in);
    // "AB12;5" reads well but is written back with blanks up to the number, so it differs and
    // counts as made by hand.
    if (in.blank || !number.reason.empty() || mating_list_line(in.tattoo, number.value) != text) return false;
    bytes.remove_prefix(end + 2);
  }
  return true;
}

}  // namespace lists
