// The generator's command line:
//   herd_generator [--animals N] [--seed S] [--farrowings M] [--active-percent P]
//                  [--output-dir D] [--fault repeated-tattoo] [--fault parent-after-offspring]
//                  [--farrowing-fields] [--true-values FILE]
#pragma once

#include <string>
#include <vector>

#include "tools/herd_generator/herd_options.h"

namespace herd_generator {

struct CommandLine {
  HerdOptions options;
  std::string output_dir = ".";
  // When given: every animal's true breeding value, for the tests.
  std::string true_values;
  bool help = false;
};

// Throws std::invalid_argument with a message for a wrong argument.
CommandLine parse_command_line(const std::vector<std::string>& arguments);

extern const char* const kUsage;

}  // namespace herd_generator
