#include "cubriciones/participants.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <unordered_map>

#include "common/code_page_text.h"
#include "common/file_names.h"
#include "cubriciones/list_line.h"
#include "common/record_limit.h"

namespace cubriciones {

namespace {

void by_row(std::vector<Participant>& list) {
  std::sort(list.begin(), list.end(), [](const Participant& a, const Participant& b) { return a.row < b.row; });
}

std::vector<Participant> active_sows(const kinship::AnimalTable& table) {
  std::vector<Participant> sows;
  for (int row = 1; row <= table.animal_count(); ++row) {
    if (table[row].active_female()) sows.push_back({row, 1});
  }
  return sows;
}

// Every active boar, each with L = ceil(matings asked / boars).
void every_active_boar(const kinship::AnimalTable& table, Participants& p) {
  for (int row = 1; row <= table.animal_count(); ++row) {
    if (table[row].active_male()) p.boars.push_back({row, 0});
  }
  long long asked = 0;
  for (const Participant& s : p.sows) asked += s.number;
  const auto boars = static_cast<long long>(p.boars.size());
  p.default_limit = boars == 0 ? 0 : static_cast<std::int32_t>((asked + boars - 1) / boars);
  for (Participant& b : p.boars) b.number = std::max<std::int32_t>(p.default_limit, 1);
}

}  // namespace

Participants all_active(const kinship::AnimalTable& table) {
  Participants p;
  p.sows = active_sows(table);
  every_active_boar(table, p);
  return p;
}

Participants listed(const kinship::AnimalTable& table, herd::InputFile& list, herd::Console& console) {
  // Of two rows with one tattoo the later one is found, as at every prompt.
  std::unordered_map<std::string, int> row_of;
  for (int row = 1; row <= table.animal_count(); ++row) row_of[table[row].tattoo] = row;

  Participants p;
  p.from_list = true;
  bool names_a_sow = false;
  bool names_a_boar = false;
  std::map<int, long> listed_rows;
  long line = 0;
  auto take = [&](std::string_view text) {
    ++line;
    ListLine in = read_list_line(text);
    if (in.kind == ListLine::Kind::blank) return;
    auto found = row_of.find(in.tattoo);
    const bool active_animal = found != row_of.end() && (table[found->second].active_female() ||
                                                         table[found->second].active_male());
    if (active_animal) (table[found->second].active_female() ? names_a_sow : names_a_boar) = true;
    if (in.kind == ListLine::Kind::entry && in.number == 0) return;
    std::string reason = std::move(in.reason);
    if (in.kind == ListLine::Kind::entry) {
      if (in.number < 0) {
        reason = "número negativo"_cp;
      } else if (found == row_of.end()) {
        reason = "no está en genea.dat"_cp;
      } else if (!table[found->second].active()) {
        reason = "no está activo"_cp;
      } else if (!active_animal) {
        reason = "sin sexo M o F";
      } else if (listed_rows.count(found->second) != 0) {
        reason = "repetido (vale la línea "_cp + std::to_string(listed_rows[found->second]) + ")";
      }
    }
    if (!reason.empty()) {
      p.unused.push_back({line, std::move(in.tattoo), std::move(reason)});
      return;
    }
    const int row = found->second;
    listed_rows[row] = line;
    (table[row].active_female() ? p.sows : p.boars).push_back({row, in.number});
  };
  herd::read_up_to_limit(list, console, [&] {
    std::string_view text;
    if (!list.next_line(text)) return false;
    for (std::string_view piece : split_at_carriage_returns(text)) take(piece);
    return true;
  });
  if (!names_a_sow) {
    p.every_sow = true;
    p.sows = active_sows(table);
  }
  by_row(p.sows);
  if (!names_a_boar) {
    p.every_boar = true;
    p.boars.clear();
    every_active_boar(table, p);
  }
  by_row(p.boars);
  return p;
}

bool list_exists() {
  std::error_code error;
  return std::filesystem::is_regular_file(herd::resolve_file_name(kListFileName), error);
}

}  // namespace cubriciones
