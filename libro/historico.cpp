#include "libro/historico.h"

#include <cstdio>
#include <system_error>

#include "common/child_process.h"
#include "common/fatal_error.h"
#include "common/file_names.h"
#include "common/output_file.h"

namespace libro {
namespace fs = std::filesystem;

namespace {

constexpr const char* kHistorico = "historico";

bool worth_keeping(const std::string& name) {
  std::error_code error;
  return fs::is_regular_file(name, error) && fs::file_size(name, error) > 0 && !error;
}

// A folder of that name under historico/ that did not exist before: the name
// itself, or the name with _2, _3, ... after it.
bool make_new_folder(const std::string& name, fs::path& made, std::error_code& error) {
  fs::create_directories(kHistorico, error);
  if (error) return false;
  for (int attempt = 1; attempt < 1000; ++attempt) {
    fs::path candidate = fs::path(kHistorico) / (attempt == 1 ? name : name + "_" + std::to_string(attempt));
    if (fs::create_directory(candidate, error)) {
      made = candidate;
      return true;
    }
    if (error) return false;
  }
  error = std::make_error_code(std::errc::file_exists);
  return false;
}

}  // namespace

std::string dated_folder_name(const std::tm& time) {
  char name[64];
  std::snprintf(name, sizeof name, "%04d-%02d-%02d_%02d%02d%02d", time.tm_year + 1900, time.tm_mon + 1, time.tm_mday,
                time.tm_hour, time.tm_min, time.tm_sec);
  return name;
}

KeptCopies keep_copies(std::span<const std::string_view> outputs, const std::string& folder_name) {
  KeptCopies kept;
  std::vector<std::string> present;
  for (std::string_view output : outputs) {
    std::string name = herd::resolve_file_name(output);
    if (worth_keeping(name)) present.push_back(name);
  }
  if (present.empty()) return kept;

  std::error_code error;
  if (!make_new_folder(folder_name, kept.folder, error)) {
    kept.failure = "no se puede crear la carpeta " + herd::shown_path(fs::path(kHistorico) / folder_name);
    return kept;
  }
  for (const std::string& name : present) {
    try {
      herd::copy_file_durably(name, (kept.folder / name).string());
    } catch (const herd::FatalError&) {
      kept.failure = "no se puede copiar " + name + " en " + herd::shown_path(kept.folder);
      return kept;
    }
    kept.files.push_back(name);
  }
  return kept;
}

KeptCopies keep_copies_now(std::span<const std::string_view> outputs) {
  std::time_t now = std::time(nullptr);
  return keep_copies(outputs, dated_folder_name(*std::localtime(&now)));
}

}  // namespace libro
