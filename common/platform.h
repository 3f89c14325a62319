// The few calls that differ between Windows and POSIX systems.
#pragma once

#include <cstddef>
#include <string>

namespace herd::platform {

// Standard input and output in binary mode (Windows); console output code
// page 1252 so that the single-byte accented letters show right.
void prepare_console();

// Moves `from` over `to`, replacing `to` when it exists. False on failure.
bool replace_file(const std::string& from, const std::string& to);

// A name for a new temporary file in the same folder as `target`.
std::string temporary_name_for(const std::string& target);

// The alignment that lets a large array start on a huge page.
inline constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;

// Asks the system to back a large array with huge pages, which cuts the cost
// of touching it for the first time. Only a hint: where the system has no such
// call it does nothing, and the array's contents never depend on it.
void advise_huge_pages(void* start, std::size_t bytes);

}  // namespace herd::platform
