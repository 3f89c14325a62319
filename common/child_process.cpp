// Everything that differs between Windows and POSIX systems in starting a
// program sits here (the other system calls are in platform.cpp).
#include "common/child_process.h"

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <system_error>

#include "common/utf8_screen.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
extern char** environ;
#endif

namespace herd {
namespace fs = std::filesystem;

namespace {

// What this program wrote comes before what the child writes on the same screen.
void flush_own_screen() {
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
}

fs::path current_folder() {
  std::error_code ignored;
  return fs::current_path(ignored);
}

bool is_program_file(const fs::path& program) {
  std::error_code ignored;
  return fs::is_regular_file(program, ignored);
}

}  // namespace

#ifdef _WIN32

namespace {

// While a program runs, Ctrl-C and Ctrl-Break are its own: this process lets
// them pass and waits. Closing the window is left to the other handlers.
BOOL WINAPI let_interrupt_pass(DWORD event) { return event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT; }

HANDLE inheritable_standard_handle(DWORD which) {
  HANDLE handle = GetStdHandle(which);
  if (handle != nullptr && handle != INVALID_HANDLE_VALUE) {
    SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
  }
  return handle;
}

std::string reason_for(DWORD error) {
  switch (error) {
    case ERROR_ACCESS_DENIED: return "no hay permiso para ejecutarlo";
    case ERROR_BAD_EXE_FORMAT: return "no es un programa de Windows de este tipo";
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return "no hay memoria suficiente";
    default: return "error del sistema " + std::to_string(error);
  }
}

}  // namespace

fs::path own_program_folder() {
  std::wstring name(MAX_PATH, L'\0');
  while (true) {
    DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) return current_folder();
    if (length < name.size()) {
      name.resize(length);
      return fs::path(name).parent_path();
    }
    name.resize(name.size() * 2);
  }
}

std::string executable_name(std::string_view program) { return std::string(program) + ".exe"; }

ChildOutcome run_child_program(const fs::path& program) {
  if (!is_program_file(program)) return {ChildOutcome::Kind::missing, 0, {}};
  flush_own_screen();
  std::wstring application = program.wstring();
  std::wstring command_line = L"\"" + application + L"\"";  // a Windows path holds no quote
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = inheritable_standard_handle(STD_INPUT_HANDLE);
  startup.hStdOutput = inheritable_standard_handle(STD_OUTPUT_HANDLE);
  startup.hStdError = inheritable_standard_handle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION started{};
  SetConsoleCtrlHandler(let_interrupt_pass, TRUE);
  if (!CreateProcessW(application.c_str(), command_line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                      &startup, &started)) {
    DWORD error = GetLastError();
    SetConsoleCtrlHandler(let_interrupt_pass, FALSE);
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return {ChildOutcome::Kind::missing, 0, {}};
    return {ChildOutcome::Kind::not_started, 0, reason_for(error)};
  }
  CloseHandle(started.hThread);
  WaitForSingleObject(started.hProcess, INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(started.hProcess, &status);
  CloseHandle(started.hProcess);
  SetConsoleCtrlHandler(let_interrupt_pass, FALSE);
  constexpr DWORD kEndedByControlC = 0xC000013A;
  if (status == kEndedByControlC) return {ChildOutcome::Kind::interrupted, 0, {}};
  return {ChildOutcome::Kind::ended, static_cast<int>(status), {}};
}

std::string shown_path(const fs::path& path) {
  const std::wstring& wide = path.native();
  if (wide.empty()) return {};
  int length = WideCharToMultiByte(1252, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, "?", nullptr);
  std::string bytes(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
  if (length > 0) {
    WideCharToMultiByte(1252, 0, wide.data(), static_cast<int>(wide.size()), bytes.data(), length, "?", nullptr);
  }
  return bytes;
}

#else

namespace {

std::string reason_for(int error) {
  switch (error) {
    case EACCES: return "no hay permiso para ejecutarlo";
    case ENOEXEC: return "no es un programa de este sistema";
    case ENOMEM:
    case EAGAIN: return "no hay memoria suficiente";
    default: return "error del sistema " + std::to_string(error);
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

fs::path own_program_folder() {
#ifdef __linux__
  std::error_code error;
  fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (!error) return self.parent_path();
#endif
  return current_folder();
}

std::string executable_name(std::string_view program) { return std::string(program); }

ChildOutcome run_child_program(const fs::path& program) {
  if (!is_program_file(program)) return {ChildOutcome::Kind::missing, 0, {}};
  flush_own_screen();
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

#endif

}  // namespace herd
