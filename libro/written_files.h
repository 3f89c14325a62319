// Which of a program's outputs it wrote: the files are looked at before and
// after the run (present, size, time of the last change).
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace libro {

class OutputsBefore {
 public:
  // Looks at `outputs` now (names matched without regard to letter case).
  explicit OutputsBefore(std::span<const std::string_view> outputs);

  // The outputs, as named on disk, that are new or have changed since.
  std::vector<std::string> written_since() const;

 private:
  struct Seen {
    std::string_view output;
    bool present = false;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type changed{};
  };
  static Seen look_at(std::string_view output);

  std::vector<Seen> seen_;
};

// "geneaord.txt (3000 líneas), infogen.res (1 línea)", in Windows-1252.
std::string files_with_line_counts(const std::vector<std::string>& names);

}  // namespace libro
