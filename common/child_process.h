// Starting another program of the suite from a program (libro's menu).
//
// The program is started from its file name, never through a shell: no text
// of the user's is ever read as a command. It works in the current folder and
// has this process's console (standard input, output and error), so a
// dialogue runs as if it had been started by hand. While it runs, an
// interrupt typed at the console (Ctrl-C) is left to it: this process waits
// and carries on when the program ends.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace herd {

// The folder that holds this process's own executable (/proc/self/exe on
// Linux, the module file name on Windows); the current folder when the system
// does not say.
std::filesystem::path own_program_folder();

// The file name of a program of the suite: "ordena", or "ordena.exe" on Windows.
std::string executable_name(std::string_view program);

struct ChildOutcome {
  enum class Kind {
    ended,        // it ran and ended with `status`
    missing,      // there is no such file
    not_started,  // the system refused to start it (`reason` says why)
    interrupted,  // it was ended by an interrupt or a signal (`status`: the signal)
  };
  Kind kind = Kind::ended;
  int status = 0;
  std::string reason;  // Spanish, for not_started
};

// Runs `program` without arguments and waits for it to end.
ChildOutcome run_child_program(const std::filesystem::path& program);

// A path as it may be shown on the console and in files: Windows-1252 bytes
// ("?" for a letter that code page has not), from the wide name on Windows and
// from the UTF-8 name elsewhere (a name that is not UTF-8 as it is).
std::string shown_path(const std::filesystem::path& path);

}  // namespace herd
