/*
 * Builds the boar and sow lists from the animal table and, when there is a text list, changes
 * their bounds and merits in place. listed_candidates() starts from the result of
 * all_candidates(), then cuts each line by position and by words, parses the numbers strictly, and
 * either applies them through a pointer into the lists or sets the line aside with a reason.
 * Candidates with bound 0 are removed last, when those pointers are no longer used.
 */
#include "contribuciones/candidates.h"

#include <charconv>
#include <filesystem>
#include <map>
#include <optional>
#include <unordered_map>

#include "common/code_page_text.h"
#include "common/file_names.h"
#include "common/record_limit.h"

namespace contribuciones {

namespace {

constexpr std::size_t kTattoo = kinship::kTattooLength;
constexpr long long kLargestNumber = 999999999;

bool blank(char c) { return c == ' ' || c == '\t'; }

std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && blank(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !blank(text[i])) ++i;
    if (i > start) out.push_back(text.substr(start, i - start));
  }
  return out;
}

// Takes an optional sign and one to nine digits, so the value cannot overflow; leading zeros count
// towards the nine. An empty word or a lone sign gives nullopt before word[0] is read at the end.
std::optional<long long> whole_number(std::string_view word) {
  std::size_t digits = word.size() > 0 && (word[0] == '-' || word[0] == '+') ? 1 : 0;
  if (digits == word.size() || word.size() - digits > 9) return std::nullopt;
  for (std::size_t i = digits; i < word.size(); ++i) {
    if (word[i] < '0' || word[i] > '9') return std::nullopt;
  }
  long long value = 0;
  for (std::size_t i = digits; i < word.size(); ++i) value = value * 10 + (word[i] - '0');
  return word[0] == '-' ? -value : value;
}

// Accepts one separator at most, so "1.234,5" is refused rather than read as thousands, and no
// exponent. ",5" becomes ".5" and reads as 0.5.
std::optional<double> merit_of(std::string_view word) {
  std::string text(word);
  bool point = false;
  std::size_t digits = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char& c = text[i];
    if (c == ',') c = '.';
    if (c == '.') {
      if (point) return std::nullopt;
      point = true;
    } else if (c >= '0' && c <= '9') {
      ++digits;
    } else if (!((c == '-' || c == '+') && i == 0)) {
      return std::nullopt;
    }
  }
  if (digits == 0 || digits > 15) return std::nullopt;
  // from_chars does not accept a leading plus, so it is stepped over; a minus is left for it to
  // read.
  const char* first = text.data() + (text[0] == '+' ? 1 : 0);
  double value = 0.0;
  const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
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
  // Of two rows with one tattoo the later one is found, as at every prompt.
  std::unordered_map<std::string, int> row_of;
  for (int row = 1; row <= table.animal_count(); ++row) row_of[table[row].tattoo] = row;
  // Holds addresses of elements of out.boars and out.sows, so neither vector may grow, shrink or
  // be reassigned until the reading is over.
  std::unordered_map<int, Candidate*> candidate_of;
  for (Candidate& c : out.boars) candidate_of[c.row] = &c;
  for (Candidate& c : out.sows) candidate_of[c.row] = &c;

  std::map<int, long> listed_rows;
  herd::read_up_to_limit(list, console, [&] {
    std::string_view line;
    if (!list.next_line(line)) return false;
    const long number = list.line_number();
    if (words(line).empty()) return true;
    std::string tattoo(line.substr(0, kTattoo));
    // A short line is padded with blanks to the full tattoo width, so that the lookup and the
    // report of unused lines work with a fixed-length key.
    tattoo.resize(kTattoo, ' ');
    const auto rest = line.size() > kTattoo ? words(line.substr(kTattoo)) : std::vector<std::string_view>();
    const std::optional<long long> most = rest.empty() ? std::nullopt : whole_number(rest[0]);
    const std::optional<double> merit = rest.size() == 2 ? merit_of(rest[1]) : std::optional<double>(0.0);
    std::string reason;
    const auto found = row_of.find(tattoo);
    // The order of these tests matters: the length is checked before line[kTattoo] is read, *most
    // is used only after it is known to hold a value, and found is dereferenced only after the
    // test against end().
    if (line.size() <= kTattoo || !blank(line[kTattoo]) || rest.empty() || rest.size() > 2 || !most || !merit) {
      reason = "no se lee (tatuaje, camadas y, si se quiere, mérito)"_cp;
    } else if (*most < 0) {
      reason = "número de camadas negativo"_cp;
    } else if (found == row_of.end()) {
      reason = "no está en genea.dat"_cp;
    } else if (!table[found->second].active()) {
      reason = "no está activo"_cp;
    } else if (candidate_of.count(found->second) == 0) {
      reason = "sin sexo M o F";
    } else if (listed_rows.count(found->second) != 0) {
      reason = "repetido (vale la línea "_cp + std::to_string(listed_rows[found->second]) + ")";
    }
    if (!reason.empty()) {
      out.unused.push_back({number, std::move(tattoo), std::move(reason)});
      return true;
    }
    // Only an accepted line is recorded, so a refused line does not stop a later good one for the
    // same animal; of two good ones the first counts.
    listed_rows[found->second] = number;
    Candidate& c = *candidate_of[found->second];
    c.most = std::min(*most, kLargestNumber);
    c.merit = *merit;
    return true;
  });
  // Drops bound 0 but keeps -1, which means no bound. Doing this inside the loop would move the
  // elements candidate_of points to.
  auto keep_taking_part = [](std::vector<Candidate>& group) {
    std::vector<Candidate> kept;
    for (const Candidate& c : group) {
      if (c.most != 0) kept.push_back(c);
    }
    group = std::move(kept);
  };
  keep_taking_part(out.boars);
  keep_taking_part(out.sows);
  return out;
}

}  // namespace contribuciones
