// Whole runs of ordena on arbitrary small input files and keyboard input.
#include <cstddef>
#include <cstdint>

#include "ordena.h"
#include "program_case.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const herd_fuzz::ProgramUnderTest program{ordena::run, "genea.txt", "GENEA.TXT", {"geneaord.txt"}, true};
  herd_fuzz::run_program_case(program, data, size);
  return 0;
}
