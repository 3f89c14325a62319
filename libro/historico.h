// The earlier reports, kept before a program replaces or empties them: the
// files are copied into historico/AAAA-MM-DD_HHMMSS/ in the working folder,
// one new folder for each time, so no earlier report is ever lost. Each copy
// is on the disk before the program that replaces the file starts.
#pragma once

#include <ctime>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace libro {

// "2026-12-23_154501" for that local time.
std::string dated_folder_name(const std::tm& time);

struct KeptCopies {
  std::filesystem::path folder;     // historico/NAME, relative to the working folder
  std::vector<std::string> files;   // the names copied, as they are on disk
  std::string failure;              // empty when every copy was made
};

// Copies those of `outputs` that exist and are not empty (names matched
// without regard to letter case) into a new folder historico/NAME; when that
// name is taken (two runs in one second) into NAME_2, NAME_3 and so on. With
// nothing to copy no folder is made. A copy that cannot be made is told in
// `failure`, in Spanish.
KeptCopies keep_copies(std::span<const std::string_view> outputs, const std::string& folder_name);

// keep_copies() in a folder named after the local time now.
KeptCopies keep_copies_now(std::span<const std::string_view> outputs);

}  // namespace libro
