/*
 * Looks programs up by exact name in the tables the .inc file brings in; the spans handed out
 * point into them.
 */
#include "libro/suite_programs.h"

#include "common/code_page_text.h"

namespace libro {
namespace {

#include "libro/suite_programs.inc"

}  // namespace

SuiteProgram suite_program(std::string_view name) {
  for (const SuiteProgram& program : kPrograms) {
    if (program.name == name) return program;
  }
  return {name, {}};
}

std::span<const MenuChoice> menu_choices() { return kChoices; }

}  // namespace libro
