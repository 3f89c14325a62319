// The system calls of platform.h on POSIX systems (Linux and the like).
#include <fcntl.h>
#include <langinfo.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "common/code_page_text.h"
#include "common/platform.h"
#include "common/platform_parts.h"

#ifdef __linux__
#include <sched.h>
#include <sys/mman.h>
#endif

namespace herd::platform {
namespace {

thread_local int last_failure = 0;
void note_failure() { last_failure = errno; }

// The signals held back while an output is moved into place; the mask before.
thread_local sigset_t mask_before_holding;

extern "C" void on_interrupt(int signal_number) {
  parts::remove_held_temporaries();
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

}  // namespace

// ---- what platform.cpp asks ------------------------------------------------------------

long parts::process_id() { return static_cast<long>(getpid()); }

bool parts::process_is_running(long id) { return kill(static_cast<pid_t>(id), 0) == 0 || errno == EPERM; }

void parts::remove_now(const char* name) { unlink(name); }

void parts::hold_back_interrupts() {
  sigset_t interrupts;
  sigemptyset(&interrupts);
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&interrupts, signal_number);
  pthread_sigmask(SIG_BLOCK, &interrupts, &mask_before_holding);
}

void parts::let_interrupts_through() { pthread_sigmask(SIG_SETMASK, &mask_before_holding, nullptr); }

bool parts::move_over(const std::string& from, const std::string& to) {
  if (!can_replace(to)) return false;
  if (rename(from.c_str(), to.c_str()) == 0) return true;
  note_failure();
  return false;
}

// ---- start-up ---------------------------------------------------------------------------

void prepare_process() {
  for (int descriptor : {0, 1, 2}) open_closed_stream_on_null_device(descriptor);
  signal(SIGPIPE, SIG_IGN);  // a write to a closed pipe fails with EPIPE instead
#ifdef SIGXFSZ
  signal(SIGXFSZ, SIG_IGN);  // a write beyond the size limit fails with EFBIG instead
#endif
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) remove_temporaries_on(signal_number);
}

bool terminal_shows_utf8(int stream_number) {
  if (isatty(stream_number) != 1) return false;
  // The locale is asked for its character set and then put back to "C", so
  // that nothing else the programs do depends on it.
  if (std::setlocale(LC_CTYPE, "") == nullptr) return false;
  const char* codeset = nl_langinfo(CODESET);
  bool utf8 = codeset != nullptr && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
  std::setlocale(LC_CTYPE, "C");
  return utf8;
}

// ---- output files -----------------------------------------------------------------------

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
      return parts::unknown_failure(static_cast<long>(last_failure));
  }
}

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

// ---- the machine ------------------------------------------------------------------------

int usable_processors() {
  int count = 0;
#ifdef __linux__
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
