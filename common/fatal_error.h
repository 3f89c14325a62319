// A fault that ends the program: a missing input file, a field that is not a
// number, a keyboard reply that is not a number, an output that cannot be
// written. Thrown anywhere, caught once by run_program (program_run.h), which
// shows the message and ends with exit status 16.
#pragma once

#include <stdexcept>
#include <string>

namespace herd {

class FatalError : public std::runtime_error {
 public:
  explicit FatalError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace herd
