// The earlier reports, kept before a program replaces or empties them: the
// files are copied into historico/AAAA-MM-DD_HHMMSS/ in the working folder,
// one folder for each libro session, so no earlier report is ever lost. Each
// earlier file is copied once in a session, before the first program that
// replaces it; what the session's own programs wrote is not kept. Each copy is
// on the disk before the program that replaces the file starts.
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
  std::filesystem::path folder;    // historico/NAME, relative to the working folder
  std::vector<std::string> files;  // the names copied now, as they are on disk
  std::string failure;             // empty when every copy was made; else why not, in Spanish
};

// Removes what a session killed in the middle of a copy left in historico/:
// the temporary files of processes that no longer run, and the dated folders
// they leave empty. libro does it when it starts.
void tidy_after_killed_sessions();

class Historico {
 public:
  // `folder_name`: the name of the session's folder; empty for the local time
  // of the first copy. When that name is taken (two sessions in one second)
  // the folder is NAME_2, NAME_3 and so on.
  explicit Historico(std::string folder_name = {});

  // Copies those of `outputs` that exist, are not empty (names matched
  // without regard to letter case) and have not been dealt with earlier in the
  // session. The session's folder is made at the first copy. When a copy
  // cannot be made, `failure` says why, the copies made by this call are
  // removed (and the folder too, when this call made it), and the outputs
  // stay to be copied by a later call.
  KeptCopies keep(std::span<const std::string_view> outputs);

 private:
  bool dealt_with(std::string_view output) const;

  std::string folder_name_;
  std::filesystem::path folder_;         // empty until made
  std::vector<std::string> dealt_with_;  // outputs (as named by their program) of earlier calls
};

}  // namespace libro
