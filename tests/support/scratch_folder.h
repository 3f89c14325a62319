// A fresh working folder of its own for the length of a test, a fuzz input or
// a benchmark: the programs open their files by name in the working folder,
// and tests run in parallel. The folder is entered on construction; on
// destruction the previous working folder is restored and the scratch folder
// removed with everything in it (also what was made read-only).
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace herd::testing {

class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // A file of the working folder, byte for byte; write throws
  // std::runtime_error when it cannot.
  static void write(const std::string& name, std::string_view contents);
  static std::string read(const std::string& name);

  // Every regular file in the scratch folder, name -> contents.
  std::map<std::string, std::string> files() const;

 private:
  std::filesystem::path previous_;
  std::filesystem::path folder_;
};

}  // namespace herd::testing
