/*
 * Finds what stands in the working folder under a name given in any letter case.
 * resolve_file_name() gives the spelling on disk, not_a_file() is to be asked about that spelling,
 * and something_named() resolves the name by itself. The file system queries take an error code,
 * so a failed one ends as an ordinary result and not as an exception.
 */
#include "common/file_names.h"

#include <filesystem>
#include <system_error>

#include "common/code_page_text.h"

namespace herd {
namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool same_without_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

std::string resolve_file_name(std::string_view name) {
  namespace fs = std::filesystem;
  std::error_code error;
  std::string wanted(name);
  if (fs::exists(fs::path(wanted), error)) return wanted;
  std::string found;
  for (fs::directory_iterator it(".", error), end; !error && it != end; it.increment(error)) {
    std::string candidate = it->path().filename().string();
    // With GENEA.DAT and Genea.dat both there for genea.dat, the smaller in byte order, GENEA.DAT,
    // wins, whatever order the folder is listed in.
    if (same_without_case(candidate, wanted) && (found.empty() || candidate < found)) found = candidate;
  }
  return found.empty() ? wanted : found;
}

std::string not_a_file(const std::string& on_disk) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::file_status itself = fs::symlink_status(on_disk, error);
  if (error || !fs::exists(itself)) return {};
  // The first status is of the link itself, this one of what it leads to; a link to a folder is
  // thus told as a folder.
  const fs::file_status target = fs::status(on_disk, error);
  if (fs::is_symlink(itself) && !fs::exists(target)) return "es un enlace a un fichero que no existe";
  switch (target.type()) {
    case fs::file_type::regular:
    case fs::file_type::not_found:
    case fs::file_type::none:
      return {};
    case fs::file_type::directory:
      return "es una carpeta";
    case fs::file_type::fifo:
      return "es una tubería (FIFO), no un fichero"_cp;
    case fs::file_type::block:
    case fs::file_type::character:
      return "es un dispositivo, no un fichero";
    case fs::file_type::socket:
      return "es un socket, no un fichero";
    default:
      return "no es un fichero normal";
  }
}

bool something_named(std::string_view name) {
  namespace fs = std::filesystem;
  std::error_code error;
  // symlink_status does not follow a link, so one that leads nowhere still counts.
  return fs::exists(fs::symlink_status(resolve_file_name(name), error));
}

}  // namespace herd
