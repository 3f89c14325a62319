/*
 * Shares a run's certificates out into ranges with file names, and deletes numbered pages that an
 * earlier run left in the current folder. part_file_name writes the names that part_number reads
 * back; both use the same prefix and suffix, so changing either also changes which files are
 * deleted.
 */
#include "certificados/page_parts.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "common/code_page_text.h"

namespace certificados {

namespace {

constexpr std::string_view kPartPrefix = "certificados_parte_";
constexpr std::string_view kPartSuffix = ".html";

// The number of a part page's file name, whatever its letter case; 0 for
// any other name.
std::size_t part_number(std::string name) {
  // The cast matters: tolower is undefined for a negative char, which an accented letter can be.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The <= leaves at least one character between prefix and suffix, so digits.front() below is
  // valid.
  if (name.size() <= kPartPrefix.size() + kPartSuffix.size() || !name.starts_with(kPartPrefix) ||
      !name.ends_with(kPartSuffix)) {
    return 0;
  }
  const std::string digits = name.substr(kPartPrefix.size(), name.size() - kPartPrefix.size() - kPartSuffix.size());
  // Nine digits fit in 32 bits, and to_string puts no zero before a number counted from 1.
  if (digits.size() > 9 || digits.front() == '0') return 0;
  std::size_t number = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    number = number * 10 + static_cast<std::size_t>(c - '0');
  }
  return number;
}

}  // namespace

std::vector<PagePart> page_parts(std::size_t certificates, std::size_t per_page) {
  if (certificates <= per_page) return {{1, 1, 0, certificates, kPageName}};
  // Rounds up: 1001 certificates at 500 a page give 1500 / 500 = 3 parts, [0, 500), [500, 1000)
  // and [1000, 1001).
  const std::size_t parts = (certificates + per_page - 1) / per_page;
  std::vector<PagePart> out;
  for (std::size_t number = 1; number <= parts; ++number) {
    const std::size_t first = (number - 1) * per_page;
    out.push_back({number, parts, first, std::min(first + per_page, certificates), part_file_name(number)});
  }
  return out;
}

std::string part_file_name(std::size_t number) {
  return std::string(kPartPrefix) + std::to_string(number) + std::string(kPartSuffix);
}

void remove_earlier_parts(std::size_t kept, herd::Console& console) {
  namespace fs = std::filesystem;
  std::error_code error;
  // Names are collected first and deleted after the walk, since removing entries during it leaves
  // unspecified what the iterator still shows.
  std::vector<fs::path> earlier;
  for (fs::directory_iterator it(".", error), end; !error && it != end; it.increment(error)) {
    // Other files give 0, which is never above kept, even when kept is 0.
    if (part_number(it->path().filename().string()) > kept) earlier.push_back(it->path().filename());
  }
  for (const fs::path& name : earlier) {
    std::error_code removing;
    if (!fs::remove(name, removing) || removing) {
      console.notice("Aviso: no se puede borrar " + name.string() +
                     ", una página de certificados de una ejecución anterior;"_cp +
                     " bórrela a mano para no imprimirla con las de ahora."_cp);
    }
  }
}

}  // namespace certificados
