/*
 * Turns the animal table, with or without a list, into the sows and boars of the plan and the
 * number each one carries. Both entry points settle the sows first, because the boars' default
 * limit is worked out from the sum of the sows' numbers. With a list, its lines are read through
 * callbacks that refuse or collect them, and a sex that no line names is then filled from the
 * table.
 */
#include "cubriciones/participants.h"

#include <algorithm>
#include <string>

#include "kinship/tattoo_index.h"
#include "lists/staff_list.h"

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
  // Rounds up in whole numbers: 10 matings over 4 boars give (10 + 3) / 4 = 3. Without boars L
  // stays 0, which avoids dividing by zero.
  p.default_limit = boars == 0 ? 0 : static_cast<std::int32_t>((asked + boars - 1) / boars);
  // With no sows L is 0, yet a participant's number must be at least 1.
  for (Participant& b : p.boars) b.number = std::max<std::int32_t>(p.default_limit, 1);
}

// The active animals of a group the list names that it does not name: with
// every sow (boar) taking part, none of that group.
void left_out_by_the_list(const kinship::AnimalTable& table, const std::vector<bool>& named, Participants& p) {
  for (int row = 1; row <= table.animal_count(); ++row) {
    const bool in_group = (table[row].active_female() && !p.every_sow) || (table[row].active_male() && !p.every_boar);
    if (in_group && !named[static_cast<std::size_t>(row)]) p.left_out.push_back(row);
  }
}

}  // namespace

Participants all_active(const kinship::AnimalTable& table) {
  Participants p;
  p.sows = active_sows(table);
  every_active_boar(table, p);
  return p;
}

Participants listed(const kinship::AnimalTable& table, herd::InputFile& list, herd::Console& console) {
  Participants p;
  p.from_list = true;
  lists::ListRules rules;
  // An empty reason accepts the line. A number of 0 passes here and is dropped in rules.use.
  rules.fields = [&](const lists::ListLine& in) {
    const lists::WholeNumber number = lists::mating_list_number(in);
    if (!number.reason.empty()) return number.reason;
    return number.value < 0 ? lists::reason::negative() : std::string();
  };
  rules.animal = [&](int row) { return lists::why_not_breeding(table, row); };
  rules.use = [&](const lists::ListedAnimal& in) {
    const std::int32_t number = lists::mating_list_number(in.as_written).value;
    if (number != 0) (table[in.row].active_female() ? p.sows : p.boars).push_back({in.row, number});
  };
  lists::ListReading reading =
      lists::read_staff_list(list, kinship::TattooIndex(table), table.animal_count(), console, rules);
  p.unused = std::move(reading.unused);

  // Asked of the named rows, not of p.sows and p.boars: a number of 0 adds no participant, so an
  // empty vector there does not prove that the list named none.
  bool names_a_sow = false;
  bool names_a_boar = false;
  for (int row = 1; row <= table.animal_count(); ++row) {
    if (!reading.named[static_cast<std::size_t>(row)]) continue;
    names_a_sow = names_a_sow || table[row].active_female();
    names_a_boar = names_a_boar || table[row].active_male();
  }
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
  // Needs every_sow and every_boar settled, since a sex taken whole leaves nobody out.
  left_out_by_the_list(table, reading.named, p);
  return p;
}

}  // namespace cubriciones
