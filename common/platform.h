// The few calls that differ between Windows and POSIX systems.
#pragma once

#include <string>

namespace herd::platform {

// Standard input and output in binary mode (Windows); console output code
// page 1252 so that the single-byte accented letters show right.
void prepare_console();

// Moves `from` over `to`, replacing `to` when it exists. False on failure.
bool replace_file(const std::string& from, const std::string& to);

// A name for a new temporary file in the same folder as `target`.
std::string temporary_name_for(const std::string& target);

}  // namespace herd::platform
