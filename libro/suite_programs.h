// What libro knows of the other programs of the suite, from their
// program.json (as data: libro/CMakeLists.txt writes one line a program): the
// first input of each (libro does not run a step whose first input is
// empty), the files each one writes (the "outputs": before a program runs,
// libro keeps a copy of these files, which it replaces or empties, and
// afterwards says which of them it wrote), and the choices of the menu.
#pragma once

#include <span>
#include <string_view>

namespace libro {

struct SuiteProgram {
  std::string_view name;
  std::string_view first_input;  // empty for a program that reads no file
  std::span<const std::string_view> outputs;
  // The outputs are written as the program goes and held by its session
  // (genea.res), not replaced at the end.
  bool outputs_in_place = false;
};

// The program of that name; one with no input and no outputs for a name not
// listed.
SuiteProgram suite_program(std::string_view name);

// A choice of libro's menu: its text and the programs it runs, in order.
struct MenuChoice {
  std::string_view text;
  std::span<const std::string_view> programs;
};

// The menu's choices, in the order of the program list.
std::span<const MenuChoice> menu_choices();

}  // namespace libro
