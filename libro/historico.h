// The earlier reports, kept before a program replaces or empties them: the
// files are copied into historico/AAAA-MM-DD_HHMMSS/ in the working folder,
// one folder for each libro session, so no report is ever lost. Every step of
// the session (a choice of the menu that runs its programs) keeps every file
// it is about to replace, also one that an earlier step of the same session
// wrote: the copy is named after the step's order in the session and the
// file, "paso03_genea.res" for the genea.res there was before the third step.
// Each copy is on the disk before the program that replaces the file starts.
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
  std::vector<std::string> files;  // the copies made now, "paso03_genea.res" (the file's name as it is on disk)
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

  // The next step: copies those of `outputs` that exist and are not empty
  // (names matched without regard to letter case), named after the step's
  // order. The session's folder is made at the first copy. When a copy
  // cannot be made, `failure` says why, the copies made by this call are
  // removed (and the folder too, when this call made it), and the step is
  // not counted: the next call is the same step again.
  KeptCopies keep(std::span<const std::string_view> outputs);

 private:
  std::string folder_name_;
  std::filesystem::path folder_;  // empty until made
  int steps_ = 0;                 // the steps kept so far
};

// The name of the copy of `file` kept before the step of that order: "paso03_genea.res".
std::string copy_name(int step, const std::string& file);

}  // namespace libro
