/*
 * Builds the season's boars and sows from the animal table and, when there is a staff list, lays
 * its bounds and merits over them. The list reader is driven by three callbacks: one judges a
 * line's fields, one judges the animal, one writes the values into the candidate. Candidates with
 * a bound of 0 are dropped only after the whole list is read.
 */
#include "contribuciones/candidates.h"

#include <algorithm>
#include <unordered_map>

#include "common/code_page_text.h"
#include "kinship/tattoo_index.h"
#include "lists/list_numbers.h"
#include "lists/staff_list.h"

namespace contribuciones {

namespace {

constexpr long long kLargestNumber = 999999999;

// Why the litters and merit of a line do not read; empty when they do.
std::string why_not_read(const lists::ListLine& in) {
  const lists::WholeNumber most = lists::whole_number(in, 0);
  if (!most.reason.empty()) return most.reason;
  if (const lists::Merit merit = lists::merit(in, 1); !merit.reason.empty()) return merit.reason;
  if (std::string extra = lists::extra_fields(in, 2, "mérito"_cp); !extra.empty()) return extra;
  // A negative bound is refused here, so a typed -1 cannot pass for "no bound".
  return most.value < 0 ? lists::reason::negative() : std::string();
}

}  // namespace

bool Candidates::with_merits() const {
  for (const auto* group : {&boars, &sows}) {
    for (const Candidate& c : *group) {
      if (c.merit != 0.0) return true;
    }
  }
  return false;
}

Candidates all_candidates(const kinship::AnimalTable& table) {
  Candidates out;
  for (int row = 1; row <= table.animal_count(); ++row) {
    if (table[row].active_male()) out.boars.push_back({row, -1, 0.0});
    if (table[row].active_female()) out.sows.push_back({row, 1, 0.0});
  }
  return out;
}

Candidates listed_candidates(const kinship::AnimalTable& table, herd::InputFile& list, herd::Console& console) {
  Candidates out = all_candidates(table);
  out.from_list = true;
  // Points into the two vectors of `out`, which must not grow or shrink while the list is being
  // read.
  std::unordered_map<int, Candidate*> candidate_of;
  for (Candidate& c : out.boars) candidate_of[c.row] = &c;
  for (Candidate& c : out.sows) candidate_of[c.row] = &c;

  lists::ListRules rules;
  rules.fields = why_not_read;
  rules.animal = [&](int row) { return lists::why_not_breeding(table, row); };
  rules.use = [&](const lists::ListedAnimal& in) {
    // The row must be a candidate's: operator[] would add a null pointer for any other.
    Candidate& c = *candidate_of[in.row];
    // A larger number is lowered, not refused: 5000000000 becomes 999999999.
    c.most = std::min<long long>(lists::whole_number(in.as_written, 0).value, kLargestNumber);
    c.merit = lists::merit(in.as_written, 1).value;
  };
  out.unused = lists::read_staff_list(list, kinship::TattooIndex(table), table.animal_count(), console, rules).unused;
  auto keep_taking_part = [](std::vector<Candidate>& group) {
    std::vector<Candidate> kept;
    for (const Candidate& c : group) {
      // Unbounded candidates (-1) stay; only an exact 0 leaves.
      if (c.most != 0) kept.push_back(c);
    }
    group = std::move(kept);
  };
  keep_taking_part(out.boars);
  keep_taking_part(out.sows);
  return out;
}

}  // namespace contribuciones
