// The files each program of the suite writes (the "outputs" of its
// program.json). Before a program runs, libro keeps a copy of these files (it
// replaces or empties them) and afterwards says which of them it wrote.
#pragma once

#include <span>
#include <string_view>

namespace libro {

struct SuiteProgram {
  std::string_view name;
  std::span<const std::string_view> outputs;
};

// The program of that name; one with no outputs for a name not listed.
SuiteProgram suite_program(std::string_view name);

}  // namespace libro
