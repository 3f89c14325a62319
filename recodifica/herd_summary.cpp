/*
 * Tallies the pedigree in two passes, one over the animals and one over the birth-date flags, both
 * into the same zero-initialised summary. Parents, sex and status are judged separately, so one
 * animal can raise several counts.
 */
#include "recodifica/herd_summary.h"

namespace recodifica {
namespace {

void count_animal(const pedigree::TextPedigreeRecord& animal, HerdSummary& summary) {
  bool unknown_sire = pedigree::is_unknown_parent(animal.sire);
  bool unknown_dam = pedigree::is_unknown_parent(animal.dam);
  summary.unknown_sire += unknown_sire;
  summary.unknown_dam += unknown_dam;
  // Such an animal is in both single-parent counts too, so the three figures overlap.
  summary.both_parents_unknown += unknown_sire && unknown_dam;
  // An active animal whose sex is neither M nor F enters no active count.
  bool active = animal.status == '1';
  switch (animal.sex) {
    case 'M':
      ++summary.males;
      summary.active_males += active;
      break;
    case 'F':
      ++summary.females;
      summary.active_females += active;
      break;
    case ' ':
      ++summary.no_sex;
      break;
    default:
      break;
  }
}

}  // namespace

HerdSummary count_herd(const Animals& animals, const std::vector<bool>& born_before_parent) {
  HerdSummary summary;
  summary.animals_read = static_cast<std::int64_t>(animals.size());
  for (const auto& animal : animals) count_animal(animal, summary);
  for (bool flagged : born_before_parent) {
    if (flagged) {
      ++summary.date_problem;
    } else {
      ++summary.no_date_problem;
    }
  }
  return summary;
}

}  // namespace recodifica
