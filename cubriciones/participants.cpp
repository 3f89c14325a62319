/*
 * Builds the lists of sows and boars for the plan, either from every active animal or from the
 * lines of a list. With a list, each line is read, matched to a row by tattoo, and then taken,
 * passed over or kept with a reason. A sex that no line names is filled in from the whole table
 * afterwards. Sows are always settled before boars, because the default boar limit depends on the
 * matings the sows ask for.
 */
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
  // Rows count from 1, which leaves 0 free to mean that a tattoo was not found.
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
  // p.sows must be complete by now, since their numbers make up the total shared out among the
  // boars.
  for (const Participant& s : p.sows) asked += s.number;
  const auto boars = static_cast<long long>(p.boars.size());
  // Adding boars - 1 rounds the division up: 10 matings for 4 boars give 13 / 4 = 3. With no boars
  // the limit is 0, which also avoids dividing by zero.
  p.default_limit = boars == 0 ? 0 : static_cast<std::int32_t>((asked + boars - 1) / boars);
  // At least 1 even when no mating is asked for, as a participant's number may not be 0.
  for (Participant& b : p.boars) b.number = std::max<std::int32_t>(p.default_limit, 1);
}

// Why a line that reads is not used (row 0: no animal of genea.dat has the
// tattoo); empty when it is used.
std::string why_not_used(const kinship::AnimalTable& table, int row, std::int32_t number,
                         const std::map<int, long>& listed_rows) {
  if (number < 0) return "número negativo"_cp;
  // This must come before the checks below, which look the row up in the table.
  if (row == 0) return "no está en genea.dat"_cp;
  if (!table[row].active()) return "no está activo"_cp;
  if (!table[row].active_female() && !table[row].active_male()) return "sin sexo M o F";
  // Only lines that were accepted are in listed_rows, so the first usable line for an animal wins
  // and the message names it.
  if (auto earlier = listed_rows.find(row); earlier != listed_rows.end()) {
    return "repetido (vale la línea "_cp + std::to_string(earlier->second) + ")";
  }
  return {};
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
    // Blank lines count too, so that the number reported is the line's place in the file.
    ++line;
    ListLine in = read_list_line(text);
    if (in.kind == ListLine::Kind::blank) return;
    const auto found = row_of.find(in.tattoo);
    const int row = found == row_of.end() ? 0 : found->second;
    // Noted before the number is judged: a boar listed with 0 or with an unreadable number still
    // counts as named, and so keeps the other active boars from being brought in.
    if (row != 0 && table[row].active_female()) names_a_sow = true;
    if (row != 0 && table[row].active_male()) names_a_boar = true;
    // A zero is not entered in listed_rows, so a later line for the same animal can still be used.
    if (in.kind == ListLine::Kind::entry && in.number == 0) return;
    std::string reason =
        in.kind == ListLine::Kind::unreadable ? std::move(in.reason) : why_not_used(table, row, in.number, listed_rows);
    if (!reason.empty()) {
      p.unused.push_back({line, std::move(in.tattoo), std::move(reason)});
      return;
    }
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
  // The list may name animals in any order; sorting by row gives the order that the plan numbers
  // them in.
  by_row(p.sows);
  if (!names_a_boar) {
    p.every_boar = true;
    p.boars.clear();
    every_active_boar(table, p);
  }
  by_row(p.boars);
  return p;
}

}  // namespace cubriciones
