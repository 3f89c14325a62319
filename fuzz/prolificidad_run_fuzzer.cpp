// Whole runs of prolificidad on arbitrary small input files and keyboard input.
#include <cstddef>
#include <cstdint>

#include "prolificidad.h"
#include "program_case.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const herd_fuzz::ProgramUnderTest program{prolificidad::run, "partos.txt", "Partos.TXT", {"infopar.res"}, true};
  herd_fuzz::run_program_case(program, data, size);
  return 0;
}
