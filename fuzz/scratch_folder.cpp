/*
 * Runs each input in its own folder by switching the current folder of the whole process, so
 * objects must be destroyed in reverse order of creation.
 */
#include "scratch_folder.h"

#include <cstdlib>
#include <random>
#include <fstream>
#include <iterator>
#include <system_error>

namespace herd_fuzz {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() : previous_(fs::current_path()) {
  static const unsigned tag = std::random_device{}();
  static long counter = 0;
  // The random tag separates processes that run at once, the counter the objects of one process.
  folder_ = fs::temp_directory_path() /
            ("herd-fuzz-" + std::to_string(tag) + "-" + std::to_string(counter++));
  // An old folder with the same tag and number would otherwise bring in its files.
  fs::remove_all(folder_);
  fs::create_directories(folder_);
  fs::current_path(folder_);
}

ScratchFolder::~ScratchFolder() {
  // Errors go to `ignored` because a destructor must not throw.
  std::error_code ignored;
  fs::current_path(previous_, ignored);
  fs::remove_all(folder_, ignored);
}

void ScratchFolder::write(const std::string& name, std::string_view contents) const {
  std::ofstream out(folder_ / name, std::ios::binary);
  out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  if (!out) std::abort();
}

std::map<std::string, std::string> ScratchFolder::files() const {
  std::map<std::string, std::string> found;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    found[entry.path().filename().string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return found;
}

}  // namespace herd_fuzz
