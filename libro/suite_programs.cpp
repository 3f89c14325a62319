#include "libro/suite_programs.h"

namespace libro {
namespace {

#include "libro/suite_outputs.inc"

}  // namespace

SuiteProgram suite_program(std::string_view name) {
  for (const SuiteProgram& program : kPrograms) {
    if (program.name == name) return program;
  }
  return {name, {}};
}

}  // namespace libro
