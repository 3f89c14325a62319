// Option 4: the coancestry of one animal with every other active animal.
#include <string>

#include "apareamientos/identification.h"
#include "apareamientos/options.h"
#include "common/record_format.h"
#include "common/record_writer.h"

namespace apareamientos {

namespace {

// The animal-row layout of options 1 and 2; written here without the sex, so
// the line stops after the coefficient.
inline constexpr herd::RecordFormat kRelationshipRow{"(3X,A11,F8.4,3X,A1)"};

// The chosen animal is left out by the identifier typed: by crotal the row of
// that crotal, by tattoo every row of that tattoo.
bool is_chosen(const kinship::Animal& animal, const Identified& chosen) {
  return chosen.by_tattoo ? animal.tattoo == chosen.field : animal.crotal() == chosen.field;
}

Lines relationship_rows(const kinship::AnimalTable& table, const kinship::RelationshipMatrix& matrix,
                        const Identified& chosen) {
  Lines lines;
  herd::RecordWriter row(kRelationshipRow);
  for (int j = 1; j <= table.animal_count(); ++j) {
    const kinship::Animal& animal = table[j];
    if (!animal.active() || is_chosen(animal, chosen)) continue;
    row.clear();
    row.text(animal.tattoo).real(matrix.fxy(chosen.row, j));
    lines.push_back(row.line());
  }
  return lines;
}

}  // namespace

Outcome write_relationships_with_active(Session& session) {
  session.write(Lines{free_text("Coeficiente de parentesco con animales activos"), free_text(std::string(46, '-'))});
  auto chosen = identify_for_relationships(session);
  if (!chosen) return Outcome::end_run;
  session.write(relationship_rows(session.table, session.matrix, *chosen));
  return Outcome::back_to_menu;
}

}  // namespace apareamientos
