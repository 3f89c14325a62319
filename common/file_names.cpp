#include "common/file_names.h"

#include <filesystem>
#include <system_error>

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
    if (same_without_case(candidate, wanted) && (found.empty() || candidate < found)) found = candidate;
  }
  return found.empty() ? wanted : found;
}

}  // namespace herd
