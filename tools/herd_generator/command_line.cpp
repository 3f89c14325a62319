/*
 * Turns the argument words into a CommandLine in one pass from left to right, and holds the usage
 * text. Flags that stand alone are handled first; any other word takes the next one as its value
 * before its name is looked up. Numbers pass through whole_number, which checks digits and range
 * before they are narrowed to int. A wrong argument leaves as an exception, so the caller gets a
 * complete result or none. Asking for help does not end the pass, and a mistake after it still
 * throws.
 */
#include "tools/herd_generator/command_line.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace herd_generator {

// The limits and defaults are typed into the text by hand, so a change to the constants must be
// repeated here.
const char* const kUsage =
    "usage: herd_generator [--animals N] [--seed S] [--farrowings M] [--active-percent P]\n"
    "                      [--output-dir D] [--fault repeated-tattoo] [--fault parent-after-offspring]\n"
    "                      [--farrowing-fields] [--true-values FILE]\n"
    "Writes genea.txt and partos.txt of a simulated closed pig herd into D (default: .).\n"
    "  --animals N      animals in genea.txt (10 to 1000000; default 3000; the chain takes up to\n"
    "                   999999, the mating program chooses 5000 of a longer genea.dat)\n"
    "  --seed S         the same seed always gives the same files (default 1)\n"
    "  --farrowings M   farrowing records wanted in partos.txt (default 7 for every 10 animals,\n"
    "                   at most 5000); whole sows are taken, so a few fewer may come out\n"
    "  --active-percent P  P percent of the animals, drawn at random, are active (dados de\n"
    "                   alta) and the others not; the same herd otherwise (default: the\n"
    "                   herd's own status, about one animal in ten active)\n"
    "  --farrowing-fields  partos.txt carries its optional fields after column 83: the\n"
    "                   farrowing date, the herd (the sow's farm) and the parity\n"
    "  --true-values FILE  writes every animal's true breeding value for piglets weaned\n"
    "                   (tattoo;value a line, the value in piglets), for the tests\n"
    "  --fault NAME     repeated-tattoo: two animals get one tattoo;\n"
    "                   parent-after-offspring: an animal is dated before its sire\n";

namespace {

std::uint64_t whole_number(const std::string& option, const std::string& text, std::uint64_t low, std::uint64_t high) {
  // Digits only, because stoull would accept a sign and wrap "-1" to a huge number. Nineteen
  // digits stay below 2^64, about 1.8e19, so the conversion cannot overflow.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 19) {
    throw std::invalid_argument(option + " needs a whole number, not \"" + text + "\"");
  }
  std::uint64_t value = std::stoull(text);
  // Both ends are allowed: --animals takes 1000000 and refuses 1000001.
  if (value < low || value > high) {
    throw std::invalid_argument(option + " must be between " + std::to_string(low) + " and " + std::to_string(high));
  }
  return value;
}

}  // namespace

CommandLine parse_command_line(const std::vector<std::string>& arguments) {
  CommandLine command;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    if (option == "--help" || option == "-h") {
      command.help = true;
      continue;
    }
    if (option == "--farrowing-fields") {
      command.options.farrowing_fields = true;
      continue;
    }
    // The flags must be tested above this, or one standing last would be refused for want of a
    // value. Names are not yet checked here, hence the message with two causes.
    if (i + 1 == arguments.size()) throw std::invalid_argument("unknown option or missing value: " + option);
    // The value is taken as it stands, even when it looks like an option. The reference named
    // option was bound before the step and still means the option's name.
    const std::string& value = arguments[++i];
    if (option == "--animals") {
      command.options.animals = static_cast<int>(whole_number(option, value, kMinAnimals, kMaxAnimals));
    } else if (option == "--seed") {
      command.options.seed = whole_number(option, value, 0, std::numeric_limits<std::uint64_t>::max() / 10);
    } else if (option == "--farrowings") {
      command.options.farrowings = static_cast<int>(whole_number(option, value, 0, kMaxAnimals));
    } else if (option == "--active-percent") {
      command.options.active_percent = static_cast<int>(whole_number(option, value, 0, 100));
    } else if (option == "--true-values") {
      command.true_values = value;
    } else if (option == "--output-dir") {
      command.output_dir = value;
    } else if (option == "--fault" && value == "repeated-tattoo") {
      command.options.repeated_tattoo = true;
    } else if (option == "--fault" && value == "parent-after-offspring") {
      command.options.parent_after_offspring = true;
    } else if (option == "--fault") {
      // Reached only when neither known fault matched, so a new fault's branch must come before
      // this one.
      throw std::invalid_argument("unknown fault \"" + value + "\"");
    } else {
      throw std::invalid_argument("unknown option " + option);
    }
  }
  return command;
}

}  // namespace herd_generator
