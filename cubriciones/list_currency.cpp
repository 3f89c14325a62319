/*
 * Builds the notices about a list that may no longer match the pedigree. One function compares the
 * two files' times; the other turns the flag and the left-out animals already held in the
 * participants into lines, without touching the files.
 */
#include "cubriciones/list_currency.h"

#include <filesystem>
#include <system_error>

#include "common/blanks.h"
#include "common/code_page_text.h"
#include "common/file_names.h"
#include "common/free_line.h"

namespace cubriciones {

namespace {

constexpr std::size_t kTattoosPerLine = 6;

}  // namespace

bool list_older_than_pedigree() {
  std::error_code error;
  const auto list = std::filesystem::last_write_time(herd::resolve_file_name(kListFileName), error);
  // Checked before the second call, which would reset the error; a failed call returns the
  // earliest possible time, which would pass for an old list.
  if (error) return false;
  const auto pedigree = std::filesystem::last_write_time(herd::resolve_file_name("genea.dat"), error);
  // Equal times do not count as older.
  return !error && list < pedigree;
}

std::vector<std::string> list_currency_lines(const Participants& p, const kinship::AnimalTable& table) {
  std::vector<std::string> lines;
  const std::string list = kListFileName;
  if (p.older_than_pedigree) {
    lines.push_back(
        herd::free_text(list + " es anterior a genea.dat: puede ser la lista de otra temporada; revísela."_cp));
  }
  if (p.left_out.empty()) return lines;
  const std::size_t count = p.left_out.size();
  lines.push_back(herd::free_text(list + " no nombra " + std::to_string(count) +
                                  (count == 1 ? " animal activo" : " animales activos") +
                                  " de genea.dat (no entran en el plan):"));
  // Fourteen animals give lines of 6, 6 and 2 tattoos.
  for (std::size_t first = 0; first < count; first += kTattoosPerLine) {
    std::string tattoos;
    for (std::size_t i = first; i < count && i < first + kTattoosPerLine; ++i) {
      if (i != first) tattoos += ' ';
      tattoos += herd::without_trailing_blanks(table[p.left_out[i]].tattoo);
    }
    lines.push_back(herd::free_text(tattoos));
  }
  return lines;
}

}  // namespace cubriciones
