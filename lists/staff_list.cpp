/*
 * Reads a list line by line, finds each line's animal and either hands the line to the caller's
 * rules or keeps it with the reason against it. Reader carries the state between lines: the line
 * count, whether text has been seen, and the line that first used each animal. Lines must
 * therefore be taken in file order, and result() called once at the end, as it moves the reading
 * out.
 */
#include "lists/staff_list.h"

#include <unordered_map>

#include "common/record_limit.h"

namespace lists {

namespace {

class Reader {
 public:
  Reader(const kinship::TattooIndex& index, int animal_count, const ListRules& rules) : index_(index), rules_(rules) {
    // One place more than the animals, because rows count from 1 and row 0 means no animal found.
    reading_.named.assign(static_cast<std::size_t>(animal_count) + 1, false);
  }

  void take(std::string_view text) {
    ++line_;
    const ListLine in = read_list_line(text);
    if (in.blank) return;
    const bool first = !seen_text_;
    seen_text_ = true;
    const int row = index_.row_of(in.tattoo);
    if (row != 0) reading_.named[static_cast<std::size_t>(row)] = true;
    std::string why = reason_for(in, row, first);
    if (!why.empty()) {
      reading_.unused.push_back({line_, in.tattoo, std::move(why)});
      return;
    }
    first_line_of_[row] = line_;
    // `in` is gone after this call, so the rule must copy what it wants to keep.
    rules_.use({line_, row, in});
  }

  ListReading result() { return std::move(reading_); }

 private:
  std::string reason_for(const ListLine& in, int row, bool first) const {
    if (first && row == 0 && !in.holds_a_digit) return reason::headings();
    if (in.tattoo_too_long) return reason::tattoo_too_long();
    if (std::string why = rules_.fields(in); !why.empty()) return why;
    // Stands before the animal rule, which is thus never asked about row 0.
    if (row == 0) return reason::not_in_pedigree();
    if (std::string why = rules_.animal(row); !why.empty()) return why;
    if (const auto earlier = first_line_of_.find(row); earlier != first_line_of_.end()) {
      return reason::repeated(earlier->second);
    }
    return {};
  }

  const kinship::TattooIndex& index_;
  const ListRules& rules_;
  ListReading reading_;
  std::unordered_map<int, long> first_line_of_;
  long line_ = 0;
  bool seen_text_ = false;
};

}  // namespace

std::string why_not_breeding(const kinship::AnimalTable& table, int row) {
  if (!table[row].active()) return reason::not_active();
  if (!table[row].active_male() && !table[row].active_female()) return reason::without_sex();
  return {};
}

ListReading read_staff_list(herd::InputFile& file, const kinship::TattooIndex& index, int animal_count,
                            herd::Console& console, const ListRules& rules) {
  Reader reader(index, animal_count, rules);
  herd::read_up_to_limit(file, console, [&] {
    std::string_view text;
    if (!file.next_line(text)) return false;
    // Each piece advances the line count, so one line of the file may count as several.
    for (std::string_view piece : split_at_carriage_returns(text)) reader.take(piece);
    return true;
  });
  return reader.result();
}

}  // namespace lists
