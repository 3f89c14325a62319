// The system calls of platform.h on Windows.
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <thread>

#include "common/code_page_text.h"
#include "common/platform.h"
#include "common/platform_parts.h"

namespace herd::platform {
namespace {

thread_local DWORD last_failure = 0;
void note_failure() { last_failure = GetLastError(); }

// The console handler runs on a thread of its own: the lock keeps it from
// removing a file that is being moved into place.
SRWLOCK temporaries_guard = SRWLOCK_INIT;

BOOL WINAPI on_console_event(DWORD) {
  AcquireSRWLockExclusive(&temporaries_guard);  // held to the end: nothing is moved into place any more
  parts::remove_held_temporaries();
  TerminateProcess(GetCurrentProcess(), 0xC000013A);  // the status of a run ended by Ctrl-C
  return TRUE;
}

void open_closed_stream_on_null_device(std::FILE* stream, const char* mode) {
  int descriptor = _fileno(stream);
  if (descriptor >= 0 && _get_osfhandle(descriptor) != -1) return;
  (void)std::freopen("NUL", mode, stream);
}

HANDLE handle_of(OutputHandle file) { return reinterpret_cast<HANDLE>(file.id); }

}  // namespace

// ---- what platform.cpp asks ------------------------------------------------------------

long parts::process_id() { return static_cast<long>(_getpid()); }

bool parts::process_is_running(long id) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(id));
  if (process == nullptr) return GetLastError() == ERROR_ACCESS_DENIED;
  DWORD status = 0;
  bool running = GetExitCodeProcess(process, &status) && status == STILL_ACTIVE;
  CloseHandle(process);
  return running;
}

void parts::remove_now(const char* name) { DeleteFileA(name); }

void parts::hold_back_interrupts() { AcquireSRWLockExclusive(&temporaries_guard); }

void parts::let_interrupts_through() { ReleaseSRWLockExclusive(&temporaries_guard); }

bool parts::move_over(const std::string& from, const std::string& to) {
  if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
  note_failure();
  return false;
}

// ---- start-up ---------------------------------------------------------------------------

void prepare_process() {
  open_closed_stream_on_null_device(stdin, "rb");
  open_closed_stream_on_null_device(stdout, "wb");
  open_closed_stream_on_null_device(stderr, "wb");
  SetConsoleCtrlHandler(on_console_event, TRUE);
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  SetConsoleOutputCP(1252);
  SetConsoleCP(1252);
}

bool terminal_shows_utf8(int) { return false; }  // the console is set to code page 1252

// ---- output files -----------------------------------------------------------------------

OpenOutcome open_output(const std::string& path, bool exclusive, OutputHandle& file, std::uint64_t& size) {
  // Others may read the file while it is written; when it is exclusive nobody
  // else may write it, and a second writer is refused with a sharing violation.
  DWORD share = exclusive ? FILE_SHARE_READ : FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  HANDLE handle = CreateFileA(path.c_str(), GENERIC_WRITE, share, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    note_failure();
    return last_failure == ERROR_SHARING_VIOLATION || last_failure == ERROR_LOCK_VIOLATION ? OpenOutcome::in_use
                                                                                           : OpenOutcome::refused;
  }
  LARGE_INTEGER bytes;
  if (!GetFileSizeEx(handle, &bytes)) {
    note_failure();
    CloseHandle(handle);
    return OpenOutcome::refused;
  }
  file.id = reinterpret_cast<std::intptr_t>(handle);
  size = static_cast<std::uint64_t>(bytes.QuadPart);
  return OpenOutcome::opened;
}

bool held_by_another_process(const std::string& path) {
  // The holder shares only reading: asking to write is refused while it runs.
  HANDLE handle = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle != INVALID_HANDLE_VALUE) {
    CloseHandle(handle);
    return false;
  }
  DWORD error = GetLastError();
  return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

bool write_all(OutputHandle file, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD part = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    if (!WriteFile(handle_of(file), bytes.data(), part, &written, nullptr) || written == 0) {
      note_failure();
      return false;
    }
    bytes.remove_prefix(written);
  }
  return true;
}

bool flush_to_disk(OutputHandle file) {
  if (FlushFileBuffers(handle_of(file))) return true;
  note_failure();
  return false;
}

bool cut_to(OutputHandle file, std::uint64_t size) {
  LARGE_INTEGER position;
  position.QuadPart = static_cast<LONGLONG>(size);
  if (SetFilePointerEx(handle_of(file), position, nullptr, FILE_BEGIN) && SetEndOfFile(handle_of(file))) return true;
  note_failure();
  return false;
}

bool close_output(OutputHandle& file) {
  bool closed = CloseHandle(handle_of(file)) != 0;
  if (!closed) note_failure();
  file.id = -1;
  return closed;
}

std::string failure_reason() {
  switch (last_failure) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return "el disco está lleno"_cp;
    case ERROR_FILE_TOO_LARGE:
      return "el fichero supera el tamaño máximo que admite el sistema"_cp;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
      return "no hay permiso para escribir";
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return "el fichero está abierto en otro programa"_cp;
    default:
      return parts::unknown_failure(static_cast<long>(last_failure));
  }
}

bool sync_folder_of(const std::string&) { return true; }  // the move itself is written through

bool can_replace(const std::string& to) {
  DWORD attributes = GetFileAttributesA(to.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return true;  // not there yet (or the move will say why)
  if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) {
    last_failure = ERROR_ACCESS_DENIED;
    return false;
  }
  // The move needs to delete the earlier file: a program that holds it open
  // without sharing its deletion refuses this open as it would the move.
  HANDLE handle = CreateFileA(to.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    note_failure();
    return false;
  }
  CloseHandle(handle);
  return true;
}

// ---- the machine ------------------------------------------------------------------------

int usable_processors() {
  int count = 0;
  DWORD_PTR process_mask = 0, system_mask = 0;
  if (GetProcessAffinityMask(GetCurrentProcess(), &process_mask, &system_mask)) {
    for (; process_mask != 0; process_mask &= process_mask - 1) ++count;
  }
  if (count <= 0) count = static_cast<int>(std::thread::hardware_concurrency());
  return count > 0 ? count : 1;
}

void advise_huge_pages(void*, std::size_t) {}  // no such hint: ordinary pages

}  // namespace herd::platform
