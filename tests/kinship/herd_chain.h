// Herds as the kinship floor meets them: the genea.dat that ordena and
// recodifica, run in-process in a scratch folder, make of a genea.txt (the
// sample herd's or a generated one), loaded as the programs load it.
#pragma once

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

#include "common/console.h"
#include "common/input_file.h"
#include "kinship/animal_table.h"
#include "ordena/ordena.h"
#include "recodifica/recodifica.h"
#include "tests/support/scratch_folder.h"
#include "tools/herd_generator/generate.h"
#include "tools/herd_generator/herd_files.h"

namespace kinship::testing {

inline std::string file_contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline std::string generated_genea_txt(int animals, std::uint64_t seed) {
  herd_generator::HerdOptions options;
  options.animals = animals;
  options.seed = seed;
  return herd_generator::genea_txt(herd_generator::generate_herd(options).herd);
}

// The animal table of genea.txt's herd, through the pedigree chain.
inline AnimalTable table_through_the_chain(const std::string& genea_txt) {
  herd::testing::ScratchFolder folder;
  folder.write("genea.txt", genea_txt);
  std::istringstream keyboard;
  std::ostringstream screen, errors;
  herd::Console console(keyboard, screen, errors);
  ordena::run(console);
  recodifica::run(console);
  herd::InputFile genea("genea.dat");
  return load_animal_table(genea, console);
}

}  // namespace kinship::testing
