// Everything that differs between Windows and POSIX systems sits here.
#include "platform.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <windows.h>
#else
#include <unistd.h>
#endif
#ifdef __linux__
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

}  // namespace

void prepare_console() {
#ifdef _WIN32
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  SetConsoleOutputCP(1252);
  SetConsoleCP(1252);
#endif
}

bool replace_file(const std::string& from, const std::string& to) {
#ifdef _WIN32
  return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
  std::error_code error;
  if (std::filesystem::is_directory(to, error)) return false;
  return std::rename(from.c_str(), to.c_str()) == 0;
#endif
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
  return (path.parent_path() / name).string();
}

void advise_huge_pages([[maybe_unused]] void* start, [[maybe_unused]] std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  (void)madvise(start, bytes, MADV_HUGEPAGE);  // a refusal leaves ordinary pages
#endif
}

}  // namespace herd::platform
