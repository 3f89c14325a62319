#include "cubriciones/participants.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <unordered_map>

#include "common/code_page_text.h"
#include "common/file_names.h"
#include "common/record_format.h"
#include "common/record_limit.h"

namespace cubriciones {

namespace {

inline constexpr herd::RecordFormat kListLine{"(A11,4X,I4)"};

void by_row(std::vector<Participant>& list) {
  std::sort(list.begin(), list.end(), [](const Participant& a, const Participant& b) { return a.row < b.row; });
}

}  // namespace

Participants all_active(const kinship::AnimalTable& table) {
  Participants p;
  for (int row = 1; row <= table.animal_count(); ++row) {
    if (table[row].active_female()) p.sows.push_back({row, 1});
    if (table[row].active_male()) p.boars.push_back({row, 0});
  }
  const auto sows = static_cast<std::int32_t>(p.sows.size());
  const auto boars = static_cast<std::int32_t>(p.boars.size());
  p.default_limit = boars == 0 ? 0 : (sows + boars - 1) / boars;
  for (Participant& b : p.boars) b.number = std::max<std::int32_t>(p.default_limit, 1);
  return p;
}

Participants listed(const kinship::AnimalTable& table, herd::InputFile& list, herd::Console& console) {
  // Of two rows with one tattoo the later one is found, as at every prompt.
  std::unordered_map<std::string, int> row_of;
  for (int row = 1; row <= table.animal_count(); ++row) row_of[table[row].tattoo] = row;

  Participants p;
  p.from_list = true;
  std::map<int, long> listed_rows;
  herd::read_up_to_limit(list, console, [&] {
    auto in = list.read_record(kListLine);
    if (!in) return false;
    std::string tattoo = in->text(kinship::kTattooLength);
    const std::int32_t number = in->int32();
    const long line = list.line_number();
    if (number == 0) return true;
    auto found = row_of.find(tattoo);
    std::string reason;
    if (number < 0) {
      reason = "número negativo"_cp;
    } else if (found == row_of.end()) {
      reason = "no está en genea.dat"_cp;
    } else if (!table[found->second].active()) {
      reason = "no está activo"_cp;
    } else if (!table[found->second].active_female() && !table[found->second].active_male()) {
      reason = "sin sexo M o F";
    } else if (listed_rows.count(found->second) != 0) {
      reason = "repetido (vale la línea "_cp + std::to_string(listed_rows[found->second]) + ")";
    }
    if (!reason.empty()) {
      p.unused.push_back({line, std::move(tattoo), std::move(reason)});
      return true;
    }
    const int row = found->second;
    listed_rows[row] = line;
    (table[row].active_female() ? p.sows : p.boars).push_back({row, number});
    return true;
  });
  by_row(p.sows);
  by_row(p.boars);
  return p;
}

bool list_exists() {
  std::error_code error;
  return std::filesystem::is_regular_file(herd::resolve_file_name(kListFileName), error);
}

}  // namespace cubriciones
