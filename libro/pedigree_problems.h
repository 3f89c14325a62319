// The problems that recodifica's report infogen.res tells: each one a block
// of a heading line ("AVISO: ..." or "ERROR: ...") and the lines that name
// the animals, ended by a blank line. The report is read a line at a time and
// only the first problems are kept, so that a report of hundreds of megabytes
// costs no more memory than a small one.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace libro {

struct PedigreeProblems {
  // The report holds its summary: the pedigree was checked to the end. Not so
  // when recodifica stopped early (birth years out of order): then the
  // report is empty.
  bool checked = false;
  // The first problems' lines as written in the report (without line
  // terminators); a block longer than kLinesKept ends in a line that counts
  // the lines left out.
  std::vector<std::vector<std::string>> problems;
  // Every problem the report tells, those kept and the rest.
  std::size_t count = 0;
};

// Lines kept of one problem's block.
inline constexpr std::size_t kLinesKept = 20;

// Reads the report a line at a time.
class PedigreeProblemReader {
 public:
  // Keeps the first `problems_kept` problems.
  explicit PedigreeProblemReader(std::size_t problems_kept) : problems_kept_(problems_kept) {}

  // Takes the next line; false once the summary has been reached (the lines
  // after it tell no problem).
  bool take(std::string_view line);

  PedigreeProblems result();

 private:
  void close_block();

  std::size_t problems_kept_;
  PedigreeProblems found_;
  bool in_problem_ = false;
  bool keeping_ = false;      // the block being read is one of those kept
  std::size_t left_out_ = 0;  // lines of that block beyond kLinesKept
};

// The problems of a whole report held in memory.
PedigreeProblems read_pedigree_problems(std::string_view report,
                                        std::size_t problems_kept = std::numeric_limits<std::size_t>::max());

// The problems of the report file `name`; not checked when it cannot be read.
PedigreeProblems read_pedigree_problems_file(std::string_view name, std::size_t problems_kept);

}  // namespace libro
