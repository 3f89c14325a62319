/*
 * Turns the findings of the checks and the herd counts into the Spanish text lines of the report.
 * Each function builds one section and returns it without writing anything, so the caller decides
 * where it goes. Apart from the summary, a section ends with a line made from a single blank,
 * which separates it from the next.
 */
#include "recodifica/validation_report.h"

#include <string_view>

#include "common/free_line.h"
#include "pedigree/validation_headings.h"

namespace recodifica {
namespace {

using herd::free_text;

// `role` brings its own blanks on both sides, as in " Padre ", because it stands directly between
// two tattoos.
std::string animal_with_parent(const pedigree::TextPedigreeRecord& animal, std::string_view role,
                               const std::string& parent) {
  return herd::FreeLine().text("Animal ").text(animal.tattoo).text(role).text(parent).str();
}

}  // namespace

Lines errors_heading_lines() {
  return {free_text(pedigree::kErrorsHeading), free_text(pedigree::kErrorsNote), free_text(" ")};
}

// The date is given as day, month, year, from the animal's own fields; the parent is not named.
Lines born_before_parent_lines(const pedigree::TextPedigreeRecord& animal) {
  return {free_text(pedigree::kBornBeforeParent),
          herd::FreeLine()
              .text("Animal ")
              .text(animal.tattoo)
              .integer(animal.birth_day)
              .integer(animal.birth_month)
              .integer(animal.birth_year)
              .str(),
          free_text(" ")};
}

// Both lines end in the same tattoo, once as sire and once as dam. When one animal holds it in
// both fields, it is named in both lines.
Lines sire_and_dam_lines(const pedigree::TextPedigreeRecord& sire_of, const pedigree::TextPedigreeRecord& dam_of) {
  return {free_text(pedigree::kSireAndDam), animal_with_parent(sire_of, " Padre ", sire_of.sire),
          animal_with_parent(dam_of, " Madre ", dam_of.dam), free_text(" ")};
}

// Uses the heading of the pairs themselves, so the count reads as a continuation of them. `left`
// is the total over the tattoos, while `per_tattoo` is the limit for each.
Lines more_sire_and_dam_lines(std::size_t left, std::size_t per_tattoo) {
  return {free_text(pedigree::kSireAndDam),
          herd::FreeLine()
              .integer(static_cast<std::int64_t>(left))
              .text("parejas mas como las de arriba, no escritas: de cada tatuaje solo las")
              .integer(static_cast<std::int64_t>(per_tattoo))
              .text("primeras")
              .str(),
          free_text(" ")};
}

Lines repeated_tattoo_lines(const pedigree::TextPedigreeRecord& animal) {
  return {free_text(pedigree::kRepeatedAnimal), herd::FreeLine().text("Animal ").text(animal.tattoo).str(),
          free_text(" ")};
}

// The total of active animals is the sum of the two active counts, so an active animal counted in
// neither is missing from it.
Lines summary_lines(const HerdSummary& counts) {
  return {
      free_text(pedigree::kSummaryHeading),
      herd::free_count("No. ANIMALES LEIDOS", counts.animals_read),
      herd::free_count("   No. animales dados de alta", counts.active_males + counts.active_females),
      herd::free_count("   No. animales sin padre", counts.unknown_sire),
      herd::free_count("   No. animales sin madre", counts.unknown_dam),
      herd::free_count("   No. animales sin padre ni madre", counts.both_parents_unknown),
      herd::free_count("   No. machos", counts.males),
      herd::free_count("   No. hembras", counts.females),
      herd::free_count("   No. animales sin sexo", counts.no_sex),
      herd::free_count("   No. machos dados de alta", counts.active_males),
      herd::free_count("   No. hembras dadas de alta", counts.active_females),
      free_text(" "),
      free_text(pedigree::kProblemsSummaryHeading),
      herd::free_count("No. animales nacidos antes que padre o madre ", counts.date_problem),
      herd::free_count("No. animales sin  problemas fec.nacimiento ", counts.no_date_problem),
  };
}

}  // namespace recodifica
