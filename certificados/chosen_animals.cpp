/*
 * Decides which table rows get a certificate and in what order, either by scanning the table for
 * active animals or by looking up the tattoos of a list. Listed lines that cannot be used are
 * collected with a reason instead of ending the run, and unused_notice words them for the screen.
 */
#include "certificados/chosen_animals.h"

#include <filesystem>
#include <unordered_map>

#include "common/code_page_text.h"
#include "common/file_names.h"
#include "common/free_line.h"
#include "common/record_format.h"
#include "common/record_limit.h"

namespace certificados {

namespace {

inline constexpr herd::RecordFormat kListLine{"(A11)"};

}  // namespace

ChosenAnimals every_active_animal(const kinship::AnimalTable& table) {
  ChosenAnimals chosen;
  for (int row = 1; row <= table.animal_count(); ++row) {
    if (table[row].active()) chosen.rows.push_back(row);
  }
  return chosen;
}

ChosenAnimals listed_animals(const kinship::AnimalTable& table, herd::InputFile& list, herd::Console& console) {
  std::unordered_map<std::string, int> row_of;
  // Assignment overwrites, so when rows 4 and 9 share a tattoo, 9 is kept.
  for (int row = 1; row <= table.animal_count(); ++row) row_of[table[row].tattoo] = row;

  ChosenAnimals chosen;
  chosen.from_list = true;
  // From table row to the line where it was first listed.
  std::unordered_map<int, long> listed_at;
  const std::string blank(kinship::kTattooLength, ' ');
  herd::read_up_to_limit(list, console, [&] {
    auto in = list.read_record(kListLine);
    if (!in) return false;
    std::string tattoo = in->text(kinship::kTattooLength);
    const long line = list.line_number();
    // True moves on to the next record; false is returned only when no record is left.
    if (tattoo == blank) return true;
    auto found = row_of.find(tattoo);
    if (found == row_of.end()) {
      chosen.unused.push_back({line, std::move(tattoo), "no está en genea.dat"_cp});
    } else if (auto earlier = listed_at.find(found->second); earlier != listed_at.end()) {
      chosen.unused.push_back(
          {line, std::move(tattoo), "repetido (vale la línea "_cp + std::to_string(earlier->second) + ")"});
    } else {
      listed_at[found->second] = line;
      chosen.rows.push_back(found->second);
    }
    return true;
  });
  return chosen;
}

std::string unused_notice(const UnusedLine& unused) {
  return herd::FreeLine()
      .text("Sin certificado: línea"_cp)
      .integer(unused.line)
      .text(std::string("de ") + kListName + ", " + unused.tattoo + ": " + unused.reason)
      .str();
}

}  // namespace certificados
