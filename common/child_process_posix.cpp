// Starting a program of the suite on POSIX systems (posix_spawn), and the
// paths of this system as they are shown.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "common/child_process.h"
#include "common/platform_parts.h"
#include "common/utf8_screen.h"

extern char** environ;

namespace herd {
namespace fs = std::filesystem;

namespace {

std::string reason_for(int error) {
  switch (error) {
    case EACCES:
      return "no hay permiso para ejecutarlo";
    case ENOEXEC:
      return "no es un programa de este sistema";
    case ENOMEM:
    case EAGAIN:
      return "no hay memoria suficiente";
    default:
      return "error del sistema " + std::to_string(error);
  }
}

// While a program runs, an interrupt typed at the console is its own: this
// process ignores it and waits. The program gets the default handling back,
// unless this process was started with it ignored. The end of the program is
// kept to be waited for even when this process was started with SIGCHLD
// ignored (where the system would otherwise discard it).
class InterruptsLeftToChild {
 public:
  InterruptsLeftToChild() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &interrupt_);
    sigaction(SIGQUIT, &ignore, &quit_);
    struct sigaction keep_status {};
    keep_status.sa_handler = SIG_DFL;
    sigemptyset(&keep_status.sa_mask);
    sigaction(SIGCHLD, &keep_status, &child_);
  }
  ~InterruptsLeftToChild() {
    sigaction(SIGINT, &interrupt_, nullptr);
    sigaction(SIGQUIT, &quit_, nullptr);
    sigaction(SIGCHLD, &child_, nullptr);
  }
  InterruptsLeftToChild(const InterruptsLeftToChild&) = delete;
  InterruptsLeftToChild& operator=(const InterruptsLeftToChild&) = delete;
  bool interrupt_was_ignored() const { return interrupt_.sa_handler == SIG_IGN; }
  bool quit_was_ignored() const { return quit_.sa_handler == SIG_IGN; }

 private:
  struct sigaction interrupt_ {};
  struct sigaction quit_ {};
  struct sigaction child_ {};
};

}  // namespace

fs::path platform::parts::folder_of_own_executable() {
#ifdef __linux__
  std::error_code error;
  fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (!error) return self.parent_path();
#endif
  return {};
}

std::string executable_name(std::string_view program) { return std::string(program); }

ChildOutcome platform::parts::start_and_wait(const fs::path& program) {
  std::string file = program.string();
  char* arguments[] = {file.data(), nullptr};

  InterruptsLeftToChild interrupts;
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;  // the child handles as this program did: ignored stays ignored (nohup)
  sigemptyset(&defaults);
  if (!interrupts.interrupt_was_ignored()) sigaddset(&defaults, SIGINT);
  if (!interrupts.quit_was_ignored()) sigaddset(&defaults, SIGQUIT);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

  pid_t child = 0;
  int error = posix_spawn(&child, file.c_str(), nullptr, &attributes, arguments, environ);
  posix_spawnattr_destroy(&attributes);
  if (error == ENOENT) return {ChildOutcome::Kind::missing, 0, {}};
  if (error != 0) return {ChildOutcome::Kind::not_started, 0, reason_for(error)};

  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return {ChildOutcome::Kind::not_started, 0, reason_for(errno)};
  }
  if (WIFSIGNALED(status)) return {ChildOutcome::Kind::interrupted, WTERMSIG(status), {}};
  return {ChildOutcome::Kind::ended, WEXITSTATUS(status), {}};
}

// The name's UTF-8 bytes as Windows-1252, as every other text is written: a
// UTF-8 terminal shows it converted once (common/utf8_screen.h).
std::string shown_path(const fs::path& path) { return utf8_to_windows_1252(path.string()); }

}  // namespace herd
