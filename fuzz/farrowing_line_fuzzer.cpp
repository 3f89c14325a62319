// Lines of partos.txt: any bytes read without a crash, a field error is
// herd::FatalError, identifiers are always 15 characters.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string_view>

#include "common/console.h"
#include "farrowings/farrowing_record.h"
#include "common/fatal_error.h"
#include "fuzz/fuzz_check.h"
#include "common/input_file.h"
#include "tests/support/scratch_folder.h"

// Feeds the bytes to read_farrowings as a whole file, with an empty keyboard and with the screen
// and errors caught in strings.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  herd::testing::ScratchFolder folder;
  folder.write("partos.txt", std::string_view(reinterpret_cast<const char*>(data), size));
  std::istringstream keyboard;
  std::ostringstream screen, errors;
  herd::Console console(keyboard, screen, errors);
  try {
    herd::InputFile file("partos.txt");
    // The whole file is read before the first check, so a fatal error on a later line skips the
    // checks for the records before it.
    for (const farrowings::FarrowingRecord& record : farrowings::read_farrowings(file, console, "prolificidad")) {
      herd_fuzz::check(record.crotal.size() == 15 && record.tatuaje.size() == 15 && record.macho.size() == 15,
                       "identifier not 15 characters");
    }
  } catch (const herd::FatalError&) {
  }
  // A rejected file is a normal outcome, so it also ends here.
  return 0;
}
