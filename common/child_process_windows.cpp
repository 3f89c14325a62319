// Starting a program of the suite on Windows (CreateProcessW), and the paths
// of this system as they are shown.
#include <windows.h>

#include <string>

#include "common/child_process.h"
#include "common/platform_parts.h"

namespace herd {
namespace fs = std::filesystem;

namespace {

// While a program runs, Ctrl-C and Ctrl-Break are its own: this process lets
// them pass and waits. Closing the window is left to the other handlers.
BOOL WINAPI let_interrupt_pass(DWORD event) { return event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT; }

// The child can use a standard handle only if it is inheritable, so the flag is set on this
// process's own handle. A null or invalid handle is returned unchanged.
HANDLE inheritable_standard_handle(DWORD which) {
  HANDLE handle = GetStdHandle(which);
  if (handle != nullptr && handle != INVALID_HANDLE_VALUE) {
    SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
  }
  return handle;
}

std::string reason_for(DWORD error) {
  switch (error) {
    case ERROR_ACCESS_DENIED:
      return "no hay permiso para ejecutarlo";
    case ERROR_BAD_EXE_FORMAT:
      return "no es un programa de Windows de este tipo";
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return "no hay memoria suficiente";
    default:
      return "error del sistema " + std::to_string(error);
  }
}

}  // namespace

fs::path platform::parts::folder_of_own_executable() {
  std::wstring name(MAX_PATH, L'\0');
  while (true) {
    DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) return {};
    // A name that does not fit fills the buffer and returns its full size, so only a smaller
    // length is a whole name. Otherwise the buffer doubles, 260 to 520 and so on, and the call is
    // repeated.
    if (length < name.size()) {
      name.resize(length);
      return fs::path(name).parent_path();
    }
    name.resize(name.size() * 2);
  }
}

std::string executable_name(std::string_view program) { return std::string(program) + ".exe"; }

ChildOutcome platform::parts::start_and_wait(const fs::path& program) {
  std::wstring application = program.wstring();
  // The quotes keep a path with spaces together as the child's first argument.
  std::wstring command_line = L"\"" + application + L"\"";  // a Windows path holds no quote
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = inheritable_standard_handle(STD_INPUT_HANDLE);
  startup.hStdOutput = inheritable_standard_handle(STD_OUTPUT_HANDLE);
  startup.hStdError = inheritable_standard_handle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION started{};
  // Set before the child exists, so that a Ctrl-C during the start does not end this process; both
  // the failure and the normal path remove it again.
  SetConsoleCtrlHandler(let_interrupt_pass, TRUE);
  if (!CreateProcessW(application.c_str(), command_line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                      &started)) {
    // Read before the next system call, which could replace the error code.
    DWORD error = GetLastError();
    SetConsoleCtrlHandler(let_interrupt_pass, FALSE);
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return {ChildOutcome::Kind::missing, 0, {}};
    return {ChildOutcome::Kind::not_started, 0, reason_for(error)};
  }
  // Only the process handle is needed from here: it must stay open until the wait is over and the
  // exit code has been read.
  CloseHandle(started.hThread);
  WaitForSingleObject(started.hProcess, INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(started.hProcess, &status);
  CloseHandle(started.hProcess);
  SetConsoleCtrlHandler(let_interrupt_pass, FALSE);
  constexpr DWORD kEndedByControlC = 0xC000013A;
  // A program that handles Ctrl-C itself and exits with its own status is reported as ended, not
  // interrupted.
  if (status == kEndedByControlC) return {ChildOutcome::Kind::interrupted, 0, {}};
  return {ChildOutcome::Kind::ended, static_cast<int>(status), {}};
}

std::string shown_path(const fs::path& path) {
  const std::wstring& wide = path.native();
  if (wide.empty()) return {};
  // The first call only measures and the second fills the buffer. The length is passed explicitly,
  // so no terminator is counted in the result.
  int length = WideCharToMultiByte(1252, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, "?", nullptr);
  std::string bytes(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
  if (length > 0) {
    WideCharToMultiByte(1252, 0, wide.data(), static_cast<int>(wide.size()), bytes.data(), length, "?", nullptr);
  }
  return bytes;
}

}  // namespace herd
