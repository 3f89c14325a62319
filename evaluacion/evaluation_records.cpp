/*
 * Turns the farrowing records into the indexed records that the model takes. Sows are first
 * matched by tattoo to herd-book rows, and those not found are added to the book. The optional
 * fields of each record then give a group key and a class key, and only when all keys are known
 * are they numbered, since a number depends on which other keys occur. A last pass builds the
 * records from these numbers.
 */
#include "evaluacion/evaluation_records.h"

#include <map>
#include <tuple>

#include "common/code_page_text.h"
#include "farrowings/farrowing_extras.h"
#include "farrowings/sows_by_crotal.h"
#include "pedigree/tattoo.h"

namespace evaluacion {
namespace {

constexpr std::int32_t kOldestClass = 5;  // 5 and over
// One above the oldest class, so that "sin paridad" sorts after all the parities.
constexpr std::int32_t kNoParity = kOldestClass + 1;

// Undated first false, so dated groups come first in herd, year, quarter
// order and "sin fecha" last.
using GroupKey = std::tuple<bool, std::string, std::int32_t, std::int32_t>;

GroupKey group_of(const farrowings::FarrowingExtras& extras) {
  if (!extras.date) return {true, std::string(), 0, 0};
  // Integer division gives the quarter: May is (5 − 1) / 3 + 1 = 2 and December 11 / 3 + 1 = 4.
  // Undated records share one key whatever their herd.
  return {false, extras.herd, extras.date->year, (extras.date->month - 1) / 3 + 1};
}

std::int32_t class_of(const farrowings::FarrowingExtras& extras) {
  if (!extras.parity) return kNoParity;
  return *extras.parity < kOldestClass ? *extras.parity : kOldestClass;
}

std::string group_name(const GroupKey& key) {
  const auto& [undated, herd, year, quarter] = key;
  if (undated) return "sin fecha";
  // Cuts the trailing blanks of the herd. For an all-blank herd find_last_not_of gives npos, and
  // npos + 1 wraps to 0, which leaves an empty name: "AB  " in the second quarter of 2019 gives
  // "AB 2019-T2", a blank herd "2019-T2".
  std::string name = herd.substr(0, herd.find_last_not_of(' ') + 1);
  return name + (name.empty() ? "" : " ") + std::to_string(year) + "-T" + std::to_string(quarter);
}

std::string class_name(std::int32_t parity_class) {
  if (parity_class == kNoParity) return "sin paridad";
  return parity_class == kOldestClass ? std::string("5 y más"_cp) : std::to_string(parity_class);
}

// Numbers the levels that hold a record, in their order.
template <typename Key>
std::map<Key, std::int32_t> numbered(std::map<Key, std::int32_t> levels) {
  // A map is walked in key order, so the numbers follow that order without gaps: classes 2, 5 and
  // 6 become 0, 1 and 2.
  std::int32_t next = 0;
  for (auto& [key, number] : levels) number = next++;
  return levels;
}

}  // namespace

EvaluationRecords gather_records(const std::vector<farrowings::FarrowingRecord>& read, HerdBook& book) {
  EvaluationRecords gathered;
  farrowings::SowsByCrotal sows = farrowings::sows_by_crotal(read);
  for (std::size_t s = 0; s < sows.records.size(); ++s) {
    const farrowings::FarrowingRecord& last = read[sows.last_record[s]];
    const std::string tattoo = last.tatuaje.substr(0, pedigree::kTattooLength);
    std::int32_t row = book.row_of(tattoo);
    // Two crotals with the same tattoo share one animal row: the second finds the row added for
    // the first, so no row is added again, but it still counts in sows_added.
    if (row == 0 || !book.animals()[row].in_genea) {
      if (row == 0) row = book.add_sow(tattoo, last.estado);
      ++gathered.sows_added;
    }
    gathered.sows.push_back(EvaluationSow{last.crotal, row, sows.records[s]});
  }

  std::vector<farrowings::FarrowingExtras> extras;
  extras.reserve(read.size());
  std::map<GroupKey, std::int32_t> groups;
  std::map<std::int32_t, std::int32_t> classes;
  for (const farrowings::FarrowingRecord& record : read) {
    extras.push_back(farrowings::read_extras(record.extras));
    // The 0 only holds the place until numbered() runs; a key already there is left as it is.
    groups.emplace(group_of(extras.back()), 0);
    classes.emplace(class_of(extras.back()), 0);
  }
  groups = numbered(std::move(groups));
  classes = numbered(std::move(classes));
  // Names are appended in the order of the numbers, so groups[number] is the name of that group;
  // the same holds for the classes.
  for (const auto& [key, number] : groups) gathered.groups.push_back(group_name(key));
  for (const auto& [key, number] : classes) gathered.parity_classes.push_back(class_name(key));

  gathered.records.reserve(read.size());
  for (std::size_t i = 0; i < read.size(); ++i) {
    // gathered.sows was filled in the order of sows.records, so this index serves both for the row
    // lookup and as the sow's permanent environment.
    const std::int32_t sow = sows.sow_of_record[i];
    gathered.records.push_back(Record{gathered.sows[sow].row, sow, groups.at(group_of(extras[i])),
                                      classes.at(class_of(extras[i])), static_cast<double>(read[i].destetados)});
  }
  return gathered;
}

}  // namespace evaluacion
