// Whole runs of apareamientos on arbitrary small input files and keyboard input.
#include <cstddef>
#include <cstdint>

#include "apareamientos.h"
#include "program_case.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const herd_fuzz::ProgramUnderTest program{apareamientos::run, "GENEA.DAT", "genea.dat", {"genea.res"}, false};
  herd_fuzz::run_program_case(program, data, size);
  return 0;
}
