// Lines of genea.txt that read without a field error but are most likely a
// slip of the breeder: a blank line, a tab (the columns are counted one
// character each), a blank or zero year, a year of two digits, a date that
// does not exist (31/02, 45/13). Each is named on the error stream with its
// line and tattoo; the record is still read, sorted and written as it reads.
#pragma once

#include <string>
#include <string_view>

#include "common/console.h"
#include "ordena/listed_animal.h"

namespace ordena {

// What is doubtful about the line, in Spanish; empty when nothing is.
std::string doubtful_line_reasons(std::string_view line, const ListedAnimal& animal);

// Names the doubtful lines of one file on the error stream, the first
// kNamedLines of them one by one, then how many more there were.
class DoubtfulLines {
 public:
  static constexpr long kNamedLines = 20;

  explicit DoubtfulLines(std::string file_name) : file_name_(std::move(file_name)) {}

  void check(std::string_view line, long line_number, const ListedAnimal& animal,
             herd::Console& console);
  // The count of the lines not named one by one, when there were any.
  void finish(herd::Console& console) const;

 private:
  std::string file_name_;
  long found_ = 0;
};

}  // namespace ordena
