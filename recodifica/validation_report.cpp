#include "recodifica/validation_report.h"

#include <string_view>

#include "common/free_line.h"

namespace recodifica {
namespace {

using herd::free_text;

std::string count_line(std::string_view text, std::int64_t count) {
  return herd::FreeLine().text(text).integer(count).str();
}

std::string animal_with_parent(const ordena::TextPedigreeRecord& animal, std::string_view role,
                               const std::string& parent) {
  return herd::FreeLine().text("Animal ").text(animal.tattoo).text(role).text(parent).str();
}

}  // namespace

Lines errors_heading_lines() {
  return {free_text("---------------ERRORES---------------------------"), free_text("  (Corregir antes de continuar)"),
          free_text(" ")};
}

Lines born_before_parent_lines(const ordena::TextPedigreeRecord& animal) {
  return {free_text("AVISO: HIJO NACIDO ANTES QUE PARENTAL"),
          herd::FreeLine()
              .text("Animal ")
              .text(animal.tattoo)
              .integer(animal.birth_day)
              .integer(animal.birth_month)
              .integer(animal.birth_year)
              .str(),
          free_text(" ")};
}

Lines sire_and_dam_lines(const ordena::TextPedigreeRecord& sire_of, const ordena::TextPedigreeRecord& dam_of) {
  return {free_text("ERROR: PARENTAL APARECE COMO PADRE Y MADRE"), animal_with_parent(sire_of, " Padre ", sire_of.sire),
          animal_with_parent(dam_of, " Madre ", dam_of.dam), free_text(" ")};
}

Lines repeated_tattoo_lines(const ordena::TextPedigreeRecord& animal) {
  return {free_text("ERROR: ANIMAL REPETIDO"), herd::FreeLine().text("Animal ").text(animal.tattoo).str(),
          free_text(" ")};
}

Lines summary_lines(const HerdSummary& counts) {
  return {
      free_text("---------------RESUMEN DATOS---------------------"),
      count_line("No. ANIMALES LEIDOS", counts.animals_read),
      count_line("   No. animales dados de alta", counts.active_males + counts.active_females),
      count_line("   No. animales sin padre", counts.unknown_sire),
      count_line("   No. animales sin madre", counts.unknown_dam),
      count_line("   No. animales sin padre ni madre", counts.both_parents_unknown),
      count_line("   No. machos", counts.males),
      count_line("   No. hembras", counts.females),
      count_line("   No. animales sin sexo", counts.no_sex),
      count_line("   No. machos dados de alta", counts.active_males),
      count_line("   No. hembras dadas de alta", counts.active_females),
      free_text(" "),
      free_text("---------------RESUMEN PROBLEMAS-----------------"),
      count_line("No. animales nacidos antes que padre o madre ", counts.date_problem),
      count_line("No. animales sin  problemas fec.nacimiento ", counts.no_date_problem),
  };
}

}  // namespace recodifica
