// A fresh empty working folder for one fuzz input: the programs open their
// files by fixed names in the current folder, so each input gets its own
// folder, entered on construction and removed (with everything in it) on
// destruction, when the previous working folder is restored.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace herd_fuzz {

class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  void write(const std::string& name, std::string_view contents) const;
  // Every regular file in the folder, name -> contents.
  std::map<std::string, std::string> files() const;

 private:
  std::filesystem::path previous_;
  std::filesystem::path folder_;
};

}  // namespace herd_fuzz
