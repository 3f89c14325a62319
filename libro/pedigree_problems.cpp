#include "libro/pedigree_problems.h"

#include "pedigree/validation_headings.h"

namespace libro {
namespace {

std::string_view without_leading_blanks(std::string_view line) {
  std::size_t start = line.find_first_not_of(' ');
  return start == std::string_view::npos ? std::string_view() : line.substr(start);
}

bool is_problem_heading(std::string_view line) {
  std::string_view text = without_leading_blanks(line);
  return text.starts_with(pedigree::kWarningMark) || text.starts_with(pedigree::kErrorMark);
}

// The summary's heading is known by its words; the dashes after them may be cut.
bool is_summary_heading(std::string_view line) {
  constexpr std::string_view words =
      pedigree::kSummaryHeading.substr(0, pedigree::kSummaryHeading.find_last_not_of('-') + 1);
  return without_leading_blanks(line).starts_with(words);
}

}  // namespace

PedigreeProblems read_pedigree_problems(std::string_view report) {
  PedigreeProblems found;
  bool in_problem = false;
  while (!report.empty()) {
    std::size_t end = report.find('\n');
    std::string_view line = report.substr(0, end);
    report = end == std::string_view::npos ? std::string_view() : report.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);

    if (is_summary_heading(line)) {
      found.checked = true;
      break;
    }
    if (is_problem_heading(line)) {
      found.problems.emplace_back(1, std::string(line));
      in_problem = true;
    } else if (without_leading_blanks(line).empty()) {
      in_problem = false;
    } else if (in_problem) {
      found.problems.back().emplace_back(line);
    }
  }
  return found;
}

}  // namespace libro
