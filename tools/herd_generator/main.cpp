/*
 * Runs the generator from the command line: parses the options, builds the herd in memory, then
 * writes its files and prints a summary. Bad arguments end with code 2 and the usage text, later
 * failures with code 1.
 */
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "tools/herd_generator/command_line.h"
#include "tools/herd_generator/generate.h"
#include "tools/herd_generator/herd_files.h"

int main(int argc, char** argv) {
  using namespace herd_generator;
  CommandLine command;
  try {
    command = parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& error) {
    std::cerr << "herd_generator: " << error.what() << "\n" << kUsage;
    return 2;
  }
  if (command.help) {
    std::cout << kUsage;
    return 0;
  }
  try {
    GeneratedHerd generated = generate_herd(command.options);
    std::filesystem::path folder(command.output_dir);
    std::filesystem::create_directories(folder);
    write_file((folder / "genea.txt").string(), genea_txt(generated.herd));
    write_file((folder / "partos.txt").string(), partos_txt(generated.herd, command.options.farrowing_fields));
    // Written to the path as given, not inside the output folder. A failure here leaves genea.txt
    // and partos.txt already written.
    if (!command.true_values.empty()) write_file(command.true_values, true_values_txt(generated.herd));
    for (const std::string& line : describe(generated)) std::cout << line << "\n";
  } catch (const std::exception& error) {
    std::cerr << "herd_generator: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
