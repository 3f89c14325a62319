#include "validation_report.h"

#include <string_view>

#include "free_line.h"

namespace recodifica {
namespace {

std::string text_line(std::string_view text) { return herd::FreeLine().text(text).str(); }

std::string count_line(std::string_view text, std::int64_t count) {
  return herd::FreeLine().text(text).integer(count).str();
}

std::string animal_with_parent(const ordena::TextPedigreeRecord& animal, std::string_view role,
                               const std::string& parent) {
  return herd::FreeLine().text("Animal ").text(animal.tattoo).text(role).text(parent).str();
}

}  // namespace

void ValidationReport::heading() {
  file_.write_line(text_line("---------------ERRORES---------------------------"));
  file_.write_line(text_line("  (Corregir antes de continuar)"));
  file_.write_line(text_line(" "));
}

void ValidationReport::born_before_parent(const ordena::TextPedigreeRecord& animal) {
  block({text_line("AVISO: HIJO NACIDO ANTES QUE PARENTAL"),
         herd::FreeLine()
             .text("Animal ")
             .text(animal.tattoo)
             .integer(animal.birth_day)
             .integer(animal.birth_month)
             .integer(animal.birth_year)
             .str(),
         text_line(" ")});
}

void ValidationReport::sire_and_dam(const ordena::TextPedigreeRecord& sire_of,
                                    const ordena::TextPedigreeRecord& dam_of) {
  block({text_line("ERROR: PARENTAL APARECE COMO PADRE Y MADRE"),
         animal_with_parent(sire_of, " Padre ", sire_of.sire),
         animal_with_parent(dam_of, " Madre ", dam_of.dam), text_line(" ")});
}

void ValidationReport::repeated_tattoo(const ordena::TextPedigreeRecord& animal) {
  block({text_line("ERROR: ANIMAL REPETIDO"), herd::FreeLine().text("Animal ").text(animal.tattoo).str(),
         text_line(" ")});
}

void ValidationReport::summary(const HerdSummary& counts) {
  block({
      text_line("---------------RESUMEN DATOS---------------------"),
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
      text_line(" "),
      text_line("---------------RESUMEN PROBLEMAS-----------------"),
      count_line("No. animales nacidos antes que padre o madre ", counts.date_problem),
      count_line("No. animales sin  problemas fec.nacimiento ", counts.no_date_problem),
  });
}

void ValidationReport::block(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) file_.write_line(line);
  for (const std::string& line : lines) console_.line(line);
}

}  // namespace recodifica
