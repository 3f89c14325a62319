// One whole run of a program, in-process, on a fuzz input that holds the
// keyboard input and the program's input file:
//
//   byte 0      flags: bit 0 spells the input file name with every letter in
//               the other case; bit 1 puts earlier versions of the output
//               files in the folder first
//   bytes 1-2   length of the keyboard input (little-endian, cut to what is left)
//   then        the keyboard input, then the input file
//
// The run happens in a fresh folder with the keyboard as a string stream. After
// it the harness checks what must hold whatever the input:
//   - only herd::FatalError may leave the program (anything else escapes and
//     the fuzzer reports it), and a fatal error carries a message;
//   - no temporary file is left behind;
//   - every file the program wrote is empty or ends with CR LF (whole lines);
//   - after a fatal error, an output that is replaced at the end holds its
//     earlier contents or nothing (never part of a new result).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/console.h"

namespace herd_fuzz {

struct ProgramUnderTest {
  void (*run)(herd::Console&);
  std::string input_name;            // as the program names it; empty for none
  std::vector<std::string> outputs;  // files the program writes
  bool outputs_replaced_at_end;      // a fatal error keeps earlier versions
  std::vector<std::string> written_when_refused;  // outputs a refusal writes (its report), left out of that
};

void run_program_case(const ProgramUnderTest& program, const std::uint8_t* data, std::size_t size);

}  // namespace herd_fuzz
