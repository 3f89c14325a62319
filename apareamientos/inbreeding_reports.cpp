// Options 1 and 2: one row per animal with its inbreeding coefficient.
#include <string>

#include "apareamientos/options.h"
#include "common/code_page_text.h"
#include "common/record_format.h"
#include "common/record_writer.h"

namespace apareamientos {

namespace {

inline constexpr herd::RecordFormat kAnimalRow{"(3X,A11,F8.4,3X,A1)"};

// The heading and a row for every animal, or only for the active ones.
Lines inbreeding_lines(const kinship::AnimalTable& table, const kinship::RelationshipMatrix& matrix, bool only_active) {
  Lines lines;
  if (only_active) {
    lines = {free_text("Coeficiente de consanguinidad animales activos"), free_text(std::string(46, '-'))};
  } else {
    lines = {free_text("Coeficiente de consanguinidad de toda la población"_cp), free_text(std::string(50, '-'))};
  }
  lines.push_back(free_text(" Ani           F        Sexo"));
  herd::RecordWriter row(kAnimalRow);
  for (int x = 1; x <= table.animal_count(); ++x) {
    const kinship::Animal& animal = table[x];
    if (only_active && !animal.active()) continue;
    row.clear();
    row.text(animal.tattoo).real(matrix.inbreeding(x)).text(std::string_view(&animal.sex, 1));
    lines.push_back(row.line());
  }
  return lines;
}

}  // namespace

void write_active_inbreeding(Session& session) { session.write(inbreeding_lines(session.table, session.matrix, true)); }

void write_population_inbreeding(Session& session) {
  session.write(inbreeding_lines(session.table, session.matrix, false));
}

}  // namespace apareamientos
