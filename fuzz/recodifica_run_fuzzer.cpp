// Whole runs of recodifica on arbitrary small input files and keyboard input.
#include <cstddef>
#include <cstdint>

#include "recodifica.h"
#include "program_case.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const herd_fuzz::ProgramUnderTest program{recodifica::run, "geneaord.txt", "GENEAORD.TXT", {"genea.dat", "infogen.res"}, true};
  herd_fuzz::run_program_case(program, data, size);
  return 0;
}
