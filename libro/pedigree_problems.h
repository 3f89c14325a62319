// The problems that recodifica's report infogen.res tells: each one a block
// of a heading line ("AVISO: ..." or "ERROR: ...") and the lines that name
// the animals, ended by a blank line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace libro {

struct PedigreeProblems {
  // The report holds its summary: the pedigree was checked to the end. Not so
  // when recodifica stopped early (birth years out of order): then the
  // report is empty.
  bool checked = false;
  // Each problem's lines as written in the report (without line terminators).
  std::vector<std::vector<std::string>> problems;
};

PedigreeProblems read_pedigree_problems(std::string_view report);

}  // namespace libro
