/*
 * Reads the herd-book and numbers its animals so that parents come before offspring. A place is an
 * index in file order, from 0 with −1 for none; a row is the final number, from 1 with 0 for none.
 * HerdBook::read collects the records by place, gives the places rows and then writes the animals
 * with their parents' rows. Sows added later go at the end, which keeps the order valid because
 * they have no parents.
 */
#include "evaluacion/herd_book.h"

#include <algorithm>

#include "common/code_page_text.h"
#include "common/fatal_error.h"
#include "pedigree/text_pedigree_record.h"

namespace evaluacion {
namespace {

const std::string kBlankTattoo(pedigree::kTattooLength, ' ');

bool names_no_parent(const std::string& parent) {
  return parent == kBlankTattoo || pedigree::is_unknown_parent(parent);
}

// A text of blanks gives an empty string: find_last_not_of returns npos, and npos + 1 wraps to 0.
std::string shown(const std::string& tattoo) { return tattoo.substr(0, tattoo.find_last_not_of(' ') + 1); }

// genea.txt's records in file order, each with its parents' places (-1 unknown).
struct Listed {
  std::vector<pedigree::TextPedigreeRecord> records;
  std::vector<long> lines;
  std::unordered_map<std::string, std::int32_t> place;
};

Listed read_listed(herd::InputFile& genea) {
  Listed listed;
  while (auto record = pedigree::read_text_pedigree_record(genea)) {
    // The place is the current size, which is the index the record takes when it is pushed below.
    // records and lines must therefore grow together.
    auto [at, is_new] = listed.place.try_emplace(record->tattoo, static_cast<std::int32_t>(listed.records.size()));
    if (!is_new) {
      throw herd::FatalError("Error: el tatuaje "_cp + shown(record->tattoo) + " está dos veces en "_cp + genea.name() +
                             " (líneas "_cp + std::to_string(listed.lines[at->second]) + " y " +
                             std::to_string(genea.line_number()) + "); cada animal ha de tener su propio tatuaje.");
    }
    listed.records.push_back(std::move(*record));
    listed.lines.push_back(genea.line_number());
  }
  return listed;
}

std::int32_t place_of(const Listed& listed, const std::string& parent) {
  if (names_no_parent(parent)) return -1;
  auto found = listed.place.find(parent);
  return found == listed.place.end() ? -1 : found->second;
}

// Each place's row, parents first: a walk up from every animal in file
// order, an animal taking its row once both parents have theirs.
std::vector<std::int32_t> rows_parents_first(const Listed& listed, const std::string& file) {
  const std::size_t count = listed.records.size();
  std::vector<std::int32_t> row(count, 0);
  std::vector<char> on_path(count, 0);
  std::int32_t next = 1;
  std::vector<std::int32_t> path;
  for (std::size_t start = 0; start < count; ++start) {
    if (row[start] != 0) continue;
    path.push_back(static_cast<std::int32_t>(start));
    on_path[start] = 1;
    while (!path.empty()) {
      const std::int32_t at = path.back();
      std::int32_t waiting = -1;
      for (const std::string* parent : {&listed.records[at].sire, &listed.records[at].dam}) {
        const std::int32_t place = place_of(listed, *parent);
        if (place < 0 || row[place] != 0) continue;
        // The path runs from an animal up through its ancestors, so meeting a parent already on it
        // closes a loop. Without this check the walk would not end.
        if (on_path[place]) {
          throw herd::FatalError("Error: el animal "_cp + shown(listed.records[place].tattoo) + " de " + file +
                                 " es antepasado de sí mismo (su genealogía vuelve a él); corrija sus padres."_cp);
        }
        waiting = place;
        break;
      }
      if (waiting >= 0) {
        path.push_back(waiting);
        on_path[waiting] = 1;
        // The animal stays on the path under its parent and is examined again once that parent has
        // a row.
        continue;
      }
      row[at] = next++;
      on_path[at] = 0;
      path.pop_back();
    }
  }
  return row;
}

}  // namespace

HerdBook HerdBook::read(herd::InputFile& genea) {
  Listed listed = read_listed(genea);
  std::vector<std::int32_t> row = rows_parents_first(listed, genea.name());
  HerdBook book;
  // One element more than the records, because row 0 stands for the unknown parent.
  book.animals_.resize(listed.records.size() + 1);
  for (std::size_t i = 0; i < listed.records.size(); ++i) {
    const pedigree::TextPedigreeRecord& record = listed.records[i];
    Animal& animal = book.animals_[row[i]];
    const std::int32_t sire = place_of(listed, record.sire), dam = place_of(listed, record.dam);
    animal.tattoo = record.tattoo;
    // A place of −1 must not index row; it becomes row 0.
    animal.sire = sire < 0 ? 0 : row[sire];
    animal.dam = dam < 0 ? 0 : row[dam];
    animal.birth_day = static_cast<std::int32_t>(record.birth_day);
    animal.birth_month = static_cast<std::int32_t>(record.birth_month);
    animal.birth_year = static_cast<std::int32_t>(record.birth_year);
    animal.status = record.status;
    animal.sex = record.sex;
    animal.genea_line = listed.lines[i];
    book.row_.emplace(record.tattoo, row[i]);
  }
  book.genea_count_ = static_cast<std::int32_t>(listed.records.size());
  return book;
}

std::int32_t HerdBook::row_of(std::string_view tattoo) const {
  auto found = row_.find(std::string(tattoo));
  return found == row_.end() ? 0 : found->second;
}

std::int32_t HerdBook::add_sow(const std::string& tattoo, char estado) {
  Animal sow;
  sow.tattoo = tattoo;
  sow.sex = 'F';
  // Any estado other than '0' counts as active.
  sow.status = estado == '0' ? '0' : '1';
  sow.in_genea = false;
  animals_.push_back(sow);
  const auto row = static_cast<std::int32_t>(animals_.size()) - 1;
  // Sows with a blank tattoo are left out of the index, so two of them get separate rows and
  // neither is found by tattoo.
  if (tattoo != kBlankTattoo) row_.emplace(tattoo, row);
  return row;
}

std::vector<std::int32_t> HerdBook::rows_in_file_order() const {
  std::vector<std::int32_t> rows(animals_.size() - 1);
  for (std::int32_t r = 1; r < static_cast<std::int32_t>(animals_.size()); ++r) rows[r - 1] = r;
  // Listed animals sort by line and go before added sows. Two added sows compare as equal, and the
  // stable sort leaves them in row order.
  std::stable_sort(rows.begin(), rows.end(), [&](std::int32_t a, std::int32_t b) {
    const Animal &x = animals_[a], &y = animals_[b];
    if (x.in_genea != y.in_genea) return x.in_genea;
    return x.in_genea && x.genea_line < y.genea_line;
  });
  return rows;
}

// Element 0 keeps its default so that the index stays equal to the row.
std::vector<kinship::Parents> HerdBook::parents() const {
  std::vector<kinship::Parents> rows(animals_.size());
  for (std::size_t r = 1; r < animals_.size(); ++r) rows[r] = {animals_[r].sire, animals_[r].dam};
  return rows;
}

}  // namespace evaluacion
