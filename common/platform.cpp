// Everything that differs between Windows and POSIX systems sits here.
#include "common/platform.h"

#include "common/code_page_text.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <langinfo.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#endif
#ifdef __linux__
#include <sched.h>
#include <sys/mman.h>
#endif

namespace herd::platform {
namespace {

long process_id() {
#ifdef _WIN32
  return static_cast<long>(_getpid());
#else
  return static_cast<long>(getpid());
#endif
}

// ---- the temporary files an interrupt removes ------------------------------------------
//
// Fixed slots of names written in full before they are marked held, so that
// the interrupt handler reads only whole names and calls nothing but the
// system's remove (async-signal-safe on POSIX systems).

constexpr int kTemporarySlots = 16;
constexpr std::size_t kLongestTemporaryName = 1024;

struct TemporarySlot {
  volatile std::sig_atomic_t held = 0;
  char name[kLongestTemporaryName] = {};
};

TemporarySlot temporaries[kTemporarySlots];

#ifdef _WIN32
// The console handler runs on a thread of its own: the lock keeps it from
// removing a file that is being moved into place.
SRWLOCK temporaries_guard = SRWLOCK_INIT;
struct GuardTemporaries {
  GuardTemporaries() { AcquireSRWLockExclusive(&temporaries_guard); }
  ~GuardTemporaries() { ReleaseSRWLockExclusive(&temporaries_guard); }
};
#else
// A signal is held back while a file is moved into place, so that the
// handler never removes a name that has just become the output itself.
class GuardTemporaries {
 public:
  GuardTemporaries() {
    sigset_t interrupts;
    sigemptyset(&interrupts);
    for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&interrupts, signal_number);
    pthread_sigmask(SIG_BLOCK, &interrupts, &previous_);
  }
  ~GuardTemporaries() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  GuardTemporaries(const GuardTemporaries&) = delete;
  GuardTemporaries& operator=(const GuardTemporaries&) = delete;

 private:
  sigset_t previous_;
};
#endif

void hold_temporary(const std::string& name) {
  if (name.size() >= kLongestTemporaryName) return;  // not removed on an interrupt; never so long in practice
  GuardTemporaries guard;
  for (TemporarySlot& slot : temporaries) {
    if (slot.held) continue;
    std::memcpy(slot.name, name.c_str(), name.size() + 1);
    slot.held = 1;
    return;
  }
}

void release_temporary(const std::string& name) {
  for (TemporarySlot& slot : temporaries) {
    if (slot.held && name == slot.name) slot.held = 0;
  }
}

void remove_held_temporaries() {
  for (TemporarySlot& slot : temporaries) {
    if (!slot.held) continue;
#ifdef _WIN32
    DeleteFileA(slot.name);
#else
    unlink(slot.name);
#endif
  }
}

// True while a process of that number runs (or may run: one that this
// process may not look at is taken to be running).
bool process_is_running(long id) {
#ifdef _WIN32
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(id));
  if (process == nullptr) return GetLastError() == ERROR_ACCESS_DENIED;
  DWORD status = 0;
  bool running = GetExitCodeProcess(process, &status) && status == STILL_ACTIVE;
  CloseHandle(process);
  return running;
#else
  return kill(static_cast<pid_t>(id), 0) == 0 || errno == EPERM;
#endif
}

// The number of the process that made the temporary file `name` (as
// temporary_name_for() names them: ".genea.dat.1234.0.tmp", the target's name
// in `target_file`); 0 when the name is not such a temporary.
long temporary_maker(const std::string& name, std::string& target_file) {
  const std::string end = ".tmp";
  if (name.size() < 1 + end.size() || name[0] != '.' || name.compare(name.size() - end.size(), end.size(), end) != 0) {
    return 0;
  }
  const std::string stem = name.substr(1, name.size() - 1 - end.size());  // genea.dat.1234.0
  const std::size_t count_dot = stem.rfind('.');
  if (count_dot == std::string::npos || count_dot == 0) return 0;
  const std::size_t id_dot = stem.rfind('.', count_dot - 1);
  if (id_dot == std::string::npos || id_dot == 0) return 0;
  auto digits = [](std::string_view text) {
    return !text.empty() && text.size() <= 9 && text.find_first_not_of("0123456789") == std::string_view::npos;
  };
  const std::string_view view(stem);
  const std::string_view id = view.substr(id_dot + 1, count_dot - id_dot - 1);
  if (!digits(id) || !digits(view.substr(count_dot + 1))) return 0;
  target_file = stem.substr(0, id_dot);
  return std::stol(std::string(id));
}

// ---- why a call failed ------------------------------------------------------------------

#ifdef _WIN32
thread_local DWORD last_failure = 0;
void note_failure() { last_failure = GetLastError(); }
#else
thread_local int last_failure = 0;
void note_failure() { last_failure = errno; }
#endif

std::string unknown_failure(long code) {
  std::string reason = "el sistema no admite la escritura (código "_cp;
  reason += std::to_string(code);
  reason += ')';
  return reason;
}

// ---- start-up ---------------------------------------------------------------------------

#ifdef _WIN32
BOOL WINAPI on_console_event(DWORD) {
  AcquireSRWLockExclusive(&temporaries_guard);  // held to the end: nothing is moved into place any more
  remove_held_temporaries();
  TerminateProcess(GetCurrentProcess(), 0xC000013A);  // the status of a run ended by Ctrl-C
  return TRUE;
}

void open_closed_stream_on_null_device(std::FILE* stream, const char* mode) {
  int descriptor = _fileno(stream);
  if (descriptor >= 0 && _get_osfhandle(descriptor) != -1) return;
  (void)std::freopen("NUL", mode, stream);
}
#else
extern "C" void on_interrupt(int signal_number) {
  remove_held_temporaries();
  signal(signal_number, SIG_DFL);
  raise(signal_number);  // delivered with its own meaning once the handler returns
}

void open_closed_stream_on_null_device(int descriptor) {
  if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) return;
  int null_device = open("/dev/null", descriptor == 0 ? O_RDONLY : O_WRONLY);
  if (null_device >= 0 && null_device != descriptor) {
    dup2(null_device, descriptor);
    close(null_device);
  }
}

void remove_temporaries_on(int signal_number) {
  struct sigaction action {};
  if (sigaction(signal_number, nullptr, &action) == 0 && action.sa_handler == SIG_IGN) {
    return;  // ignored by whoever started the program (nohup, a background job): stays ignored
  }
  action = {};
  action.sa_handler = on_interrupt;
  sigemptyset(&action.sa_mask);
  sigaction(signal_number, &action, nullptr);
}
#endif

}  // namespace

void prepare_process() {
#ifdef _WIN32
  open_closed_stream_on_null_device(stdin, "rb");
  open_closed_stream_on_null_device(stdout, "wb");
  open_closed_stream_on_null_device(stderr, "wb");
  SetConsoleCtrlHandler(on_console_event, TRUE);
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  SetConsoleOutputCP(1252);
  SetConsoleCP(1252);
#else
  for (int descriptor : {0, 1, 2}) open_closed_stream_on_null_device(descriptor);
  signal(SIGPIPE, SIG_IGN);  // a write to a closed pipe fails with EPIPE instead
#ifdef SIGXFSZ
  signal(SIGXFSZ, SIG_IGN);  // a write beyond the size limit fails with EFBIG instead
#endif
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) remove_temporaries_on(signal_number);
#endif
}

bool terminal_shows_utf8([[maybe_unused]] int stream_number) {
#ifdef _WIN32
  return false;
#else
  if (isatty(stream_number) != 1) return false;
  // The locale is asked for its character set and then put back to "C", so
  // that nothing else the programs do depends on it.
  if (std::setlocale(LC_CTYPE, "") == nullptr) return false;
  const char* codeset = nl_langinfo(CODESET);
  bool utf8 = codeset != nullptr && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
  std::setlocale(LC_CTYPE, "C");
  return utf8;
#endif
}

// ---- output files -----------------------------------------------------------------------

#ifdef _WIN32

namespace {
HANDLE handle_of(OutputHandle file) { return reinterpret_cast<HANDLE>(file.id); }
}  // namespace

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
      return unknown_failure(static_cast<long>(last_failure));
  }
}

namespace {
bool move_over(const std::string& from, const std::string& to) {
  if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
  note_failure();
  return false;
}
}  // namespace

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

#else  // POSIX

OpenOutcome open_output(const std::string& path, bool exclusive, OutputHandle& file, std::uint64_t& size) {
  int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (descriptor < 0) {
    note_failure();
    return OpenOutcome::refused;
  }
  // A lock other processes of the suite ask for too; where the file system
  // has no locks, the file is written without one.
  if (exclusive && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    note_failure();
    close(descriptor);
    return OpenOutcome::in_use;
  }
  struct stat status;
  if (fstat(descriptor, &status) != 0) {
    note_failure();
    close(descriptor);
    return OpenOutcome::refused;
  }
  file.id = descriptor;
  size = static_cast<std::uint64_t>(status.st_size);
  return OpenOutcome::opened;
}

bool held_by_another_process(const std::string& path) {
  int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return false;
  bool held = flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  if (!held) flock(descriptor, LOCK_UN);
  close(descriptor);
  return held;
}

bool write_all(OutputHandle file, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = write(static_cast<int>(file.id), bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = ENOSPC;
      note_failure();
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool flush_to_disk(OutputHandle file) {
  if (fsync(static_cast<int>(file.id)) == 0) return true;
  note_failure();
  return false;
}

bool cut_to(OutputHandle file, std::uint64_t size) {
  if (ftruncate(static_cast<int>(file.id), static_cast<off_t>(size)) == 0 &&
      lseek(static_cast<int>(file.id), static_cast<off_t>(size), SEEK_SET) >= 0) {
    return true;
  }
  note_failure();
  return false;
}

bool close_output(OutputHandle& file) {
  bool closed = close(static_cast<int>(file.id)) == 0 || errno == EINTR;
  if (!closed) note_failure();
  file.id = -1;
  return closed;
}

std::string failure_reason() {
  switch (last_failure) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return "el disco está lleno"_cp;
    case EFBIG:
      return "el fichero supera el tamaño máximo que admite el sistema"_cp;
    case EACCES:
    case EPERM:
    case EROFS:
      return "no hay permiso para escribir";
    case EIO:
      return "error de entrada y salida del disco";
    default:
      return unknown_failure(static_cast<long>(last_failure));
  }
}

namespace {
bool move_over(const std::string& from, const std::string& to) {
  if (!can_replace(to)) return false;
  if (rename(from.c_str(), to.c_str()) == 0) return true;
  note_failure();
  return false;
}
}  // namespace

bool can_replace(const std::string& to) {
  std::error_code error;
  if (!std::filesystem::is_directory(to, error)) return true;
  last_failure = EISDIR;
  return false;
}

bool sync_folder_of(const std::string& path) {
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (folder.empty()) folder = std::filesystem::path(".");
  int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) {
    note_failure();
    return false;
  }
  // A file system that cannot sync a folder says EINVAL: nothing more can be done there.
  bool synced = fsync(descriptor) == 0 || errno == EINVAL;
  if (!synced) note_failure();
  close(descriptor);
  return synced;
}

#endif

std::size_t replace_files(const std::vector<FileMove>& moves) {
  GuardTemporaries guard;
  std::size_t moved = 0;
  for (const FileMove& move : moves) {
    if (!move_over(move.from, move.to)) break;
    release_temporary(move.from);
    ++moved;
  }
  return moved;
}

OpenOutcome create_output(const std::string& path, bool exclusive, OutputHandle& file) {
  std::uint64_t size = 0;
  OpenOutcome outcome = open_output(path, exclusive, file, size);
  if (outcome != OpenOutcome::opened || cut_to(file, 0)) return outcome;
  close_output(file);
  return OpenOutcome::refused;
}

std::string temporary_name_for(const std::string& target) {
  static std::atomic<int> counter{0};
  std::filesystem::path path(target);
  std::string name(1, '.');
  name += path.filename().string();
  name += '.';
  name += std::to_string(process_id());
  name += '.';
  name += std::to_string(counter++);
  name += ".tmp";
  std::string temporary = (path.parent_path() / name).string();
  hold_temporary(temporary);
  return temporary;
}

void forget_temporary(const std::string& temporary) {
  GuardTemporaries guard;
  release_temporary(temporary);
}

std::vector<std::string> stale_temporaries_in(const std::string& folder, const std::string& target_file) {
  namespace fs = std::filesystem;
  std::vector<std::string> stale;
  std::error_code error;
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    std::string made_for;
    const long maker = temporary_maker(name, made_for);
    if (maker == 0 || (!target_file.empty() && made_for != target_file)) continue;
    if (maker != process_id() && !process_is_running(maker)) stale.push_back((fs::path(folder) / name).string());
  }
  return stale;
}

std::vector<std::string> stale_temporaries_for(const std::string& target) {
  const std::filesystem::path path(target);
  return stale_temporaries_in(path.parent_path().string(), path.filename().string());
}

void remove_temporaries_now() {
  GuardTemporaries guard;
  remove_held_temporaries();
  for (TemporarySlot& slot : temporaries) slot.held = 0;
}

int usable_processors() {
  int count = 0;
#if defined(_WIN32)
  DWORD_PTR process_mask = 0, system_mask = 0;
  if (GetProcessAffinityMask(GetCurrentProcess(), &process_mask, &system_mask)) {
    for (; process_mask != 0; process_mask &= process_mask - 1) ++count;
  }
#elif defined(__linux__)
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) count = CPU_COUNT(&allowed);
#endif
  if (count <= 0) count = static_cast<int>(std::thread::hardware_concurrency());
  return count > 0 ? count : 1;
}

void advise_huge_pages([[maybe_unused]] void* start, [[maybe_unused]] std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  (void)madvise(start, bytes, MADV_HUGEPAGE);  // a refusal leaves ordinary pages
#endif
}

}  // namespace herd::platform
