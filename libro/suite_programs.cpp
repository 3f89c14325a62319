#include "libro/suite_programs.h"

#include <deque>
#include <string>
#include <vector>

#include "common/code_page_text.h"

namespace libro {
namespace {

// One line a program, its fields separated by tabs (libro/CMakeLists.txt
// says which), in the code page of the screens.
constexpr std::string_view kSuiteTable =
#include "libro/suite_table.inc"
    ""_cp;

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  while (true) {
    const std::size_t end = text.find(separator);
    parts.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return parts;
    text.remove_prefix(end + 1);
  }
}

struct Row {
  SuiteProgram program;
  std::string_view menu;
  std::string_view menu_after;
};

// The table read once; every view points into kSuiteTable or into the
// table's own storage, which lives as long as the program.
class SuiteTable {
 public:
  SuiteTable() {
    for (std::string_view line : split(kSuiteTable, '\n')) {
      if (!line.empty()) add_row(split(line, '\t'));
    }
    for (const Row& row : rows_) {
      if (!row.menu.empty()) add_choice(row);
    }
  }

  const std::deque<Row>& rows() const { return rows_; }
  std::span<const MenuChoice> choices() const { return choices_; }

 private:
  void add_row(const std::vector<std::string_view>& fields) {
    std::vector<std::string_view>& outputs = outputs_.emplace_back();
    for (std::string_view name : split(fields.at(3), ' ')) {
      if (!name.empty()) outputs.push_back(name);
    }
    rows_.push_back({{fields.at(0), fields.at(1), outputs, fields.at(2) == "en_sitio"}, fields.at(4), fields.at(5)});
  }

  // "Ordenar y revisar la genealogía (ordena y recodifica)": the program and
  // every later one run in its choice.
  void add_choice(const Row& first) {
    std::vector<std::string_view>& programs = choice_programs_.emplace_back(1, first.program.name);
    for (const Row& row : rows_) {
      if (row.menu_after == first.program.name) programs.push_back(row.program.name);
    }
    std::string shown;
    for (std::string_view program : programs) shown += (shown.empty() ? "" : " y ") + std::string(program);
    const std::string& text = texts_.emplace_back(std::string(first.menu) + " (" + shown + ")");
    choices_.push_back({text, programs});
  }

  std::deque<Row> rows_;
  std::deque<std::vector<std::string_view>> outputs_;
  std::deque<std::vector<std::string_view>> choice_programs_;
  std::deque<std::string> texts_;
  std::vector<MenuChoice> choices_;
};

const SuiteTable& suite_table() {
  static const SuiteTable table;
  return table;
}

}  // namespace

SuiteProgram suite_program(std::string_view name) {
  for (const Row& row : suite_table().rows()) {
    if (row.program.name == name) return row.program;
  }
  return {name, {}, {}};
}

std::span<const MenuChoice> menu_choices() { return suite_table().choices(); }

}  // namespace libro
