/*
 * Picks the problem blocks out of a report with a reader that is fed one line at a time. take()
 * opens a block at a heading and closes it at a blank line, at the next heading or at the summary,
 * where it tells its caller to stop. Both reading functions drive the same reader, one from memory
 * and one from a file, and finish with result().
 */
#include "libro/pedigree_problems.h"

#include <cstdint>

#include "common/code_page_text.h"
#include "common/fatal_error.h"
#include "common/input_file.h"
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
  // For a heading such as "ABC---" the last character that is no dash is at 2, so the first 3 are
  // compared. The heading must hold more than dashes, or `words` would be empty and match each
  // line.
  constexpr std::string_view words =
      pedigree::kSummaryHeading.substr(0, pedigree::kSummaryHeading.find_last_not_of('-') + 1);
  return without_leading_blanks(line).starts_with(words);
}

}  // namespace

// Harmless when no block is open. The heading counts among the kLinesKept lines: with 24 lines
// after it, 19 are kept and the closing line tells of 5 more.
void PedigreeProblemReader::close_block() {
  if (keeping_ && left_out_ > 0) {
    found_.problems.back().push_back(" ... y " + std::to_string(left_out_) +
                                     (left_out_ == 1 ? " línea más"_cp : " líneas más"_cp));
  }
  in_problem_ = keeping_ = false;
  left_out_ = 0;
}

bool PedigreeProblemReader::take(std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  if (is_summary_heading(line)) {
    close_block();
    found_.checked = true;
    return false;
  }
  if (is_problem_heading(line)) {
    close_block();
    ++found_.count;
    in_problem_ = true;
    // Past the limit a problem is still counted, but its lines are dropped, so memory does not
    // grow with the report.
    keeping_ = found_.problems.size() < problems_kept_;
    if (keeping_) found_.problems.emplace_back(1, std::string(line));
  } else if (without_leading_blanks(line).empty()) {
    close_block();
  } else if (in_problem_ && keeping_) {
    if (found_.problems.back().size() < kLinesKept) {
      found_.problems.back().emplace_back(line);
    } else {
      ++left_out_;
    }
  }
  return true;
}

// Closes a block that the end of the report left open, so its count of omitted lines is not lost.
// The findings are moved out: call it once, at the end.
PedigreeProblems PedigreeProblemReader::result() {
  close_block();
  return std::move(found_);
}

PedigreeProblems read_pedigree_problems(std::string_view report, std::size_t problems_kept) {
  PedigreeProblemReader reader(problems_kept);
  while (!report.empty()) {
    std::size_t end = report.find('\n');
    std::string_view line = report.substr(0, end);
    report = end == std::string_view::npos ? std::string_view() : report.substr(end + 1);
    if (!reader.take(line)) break;
  }
  return reader.result();
}

PedigreeProblems read_pedigree_problems_file(std::string_view name, std::size_t problems_kept) {
  PedigreeProblemReader reader(problems_kept);
  try {
    herd::InputFile report(name);
    std::string_view line;
    while (report.next_line(line) && reader.take(line)) {
    }
  } catch (const herd::FatalError&) {
    // A failure part way through also drops the problems read so far, so a partial list is not
    // taken for a full one.
    return {};  // no report to read: nothing was checked
  }
  return reader.result();
}

}  // namespace libro
