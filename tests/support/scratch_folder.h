// A fresh working folder for the length of a test: the programs open their
// files by name in the working folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace pedigree_test {

class ScratchFolder {
 public:
  ScratchFolder() : previous_(std::filesystem::current_path()) {
    std::random_device seed;
    folder_ = std::filesystem::temp_directory_path() / ("herd-test-" + std::to_string(seed()));
    std::filesystem::create_directories(folder_);
    std::filesystem::current_path(folder_);
  }
  ~ScratchFolder() {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  static void write(const std::string& name, std::string_view contents) {
    std::ofstream(name, std::ios::binary) << contents;
  }

 private:
  std::filesystem::path previous_;
  std::filesystem::path folder_;
};

}  // namespace pedigree_test
