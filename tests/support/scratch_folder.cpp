/*
 * Gives a test an empty temporary folder as its working directory, then restores the previous one
 * and deletes the folder. Writing and reading by name use relative paths, so they act on whichever
 * folder is current. The working directory belongs to the whole process, so nested folders must
 * end in reverse order.
 */
#include "tests/support/scratch_folder.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <system_error>

namespace herd::testing {

namespace fs = std::filesystem;

// Unique among processes (a random tag drawn once) and within one (a count),
// so that a fuzzer's many inputs need no fresh random draw each.
ScratchFolder::ScratchFolder() : previous_(fs::current_path()) {
  static const unsigned tag = std::random_device{}();
  static unsigned long count = 0;
  folder_ = fs::temp_directory_path() / ("herd-scratch-" + std::to_string(tag) + "-" + std::to_string(count++));
  fs::remove_all(folder_);
  fs::create_directories(folder_);
  fs::current_path(folder_);
}

ScratchFolder::~ScratchFolder() {
  // The overloads that take an error code do not throw on a file system error; an exception
  // leaving a destructor would end the program.
  std::error_code ignored;
  fs::current_path(previous_, ignored);
  // Gives the owner rights back in case a test took them away, since removal has to list and
  // change the folder.
  fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(folder_, ignored);
}

void ScratchFolder::write(const std::string& name, std::string_view contents) {
  std::ofstream out(name, std::ios::binary);
  out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  if (!out) throw std::runtime_error("cannot write " + name + " in the scratch folder");
}

std::string ScratchFolder::read(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::map<std::string, std::string> ScratchFolder::files() const {
  std::map<std::string, std::string> found;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    found[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return found;
}

}  // namespace herd::testing
