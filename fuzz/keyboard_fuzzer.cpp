// Keyboard replies: any typed bytes give, at each read, a whole number, a line,
// or a herd::FatalError; the reads never hang and never read past the input.
//
// Input: byte 0 chooses the order of the reads (two bits per read: 32-bit
// number, 64-bit number, text reply, pause); the rest is the keyboard.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "common/console.h"
#include "common/fatal_error.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::string typed(reinterpret_cast<const char*>(data + 1), size - 1);
  std::istringstream keyboard(typed);
  std::ostringstream screen, errors;
  herd::Console console(keyboard, screen, errors);
  std::size_t reads = 0;
  try {
    // Every read takes at least one line, so the input runs out after this many.
    for (std::size_t step = 0; step <= typed.size() + 1; ++step) {
      switch ((data[0] >> (2 * (step % 4))) & 3) {
        case 0: {
          std::int32_t value = -7;
          console.read_whole_number(value);
          break;
        }
        case 1: {
          std::int64_t value = -7;
          console.read_whole_number(value);
          break;
        }
        case 2: {
          std::string reply = console.read_reply();
          herd_fuzz::check(reply.find('\n') == std::string::npos, "reply holds a line feed", reply);
          break;
        }
        default:
          console.pause("pausa");
          break;
      }
      ++reads;
    }
  } catch (const herd::FatalError& error) {
    herd_fuzz::check(std::string(error.what()).find("teclado") != std::string::npos,
                     "keyboard error does not say it is the keyboard", error.what());
  }
  herd_fuzz::check(reads <= typed.size() + 2, "more reads than lines");
  return 0;
}
