// Option 4: the coancestry of one animal with every other active animal.
#include <string>

#include "identification.h"
#include "options.h"
#include "record_format.h"
#include "record_writer.h"

namespace apareamientos {

namespace {

// The animal-row layout of options 1 and 2; written here without the sex, so
// the line stops after the coefficient.
inline constexpr herd::RecordFormat kRelationshipRow{"(3X,A11,F8.4,3X,A1)"};

// The chosen animal is left out by the identifier typed: by crotal the row of
// that crotal, by tattoo every row of that tattoo.
bool is_chosen(const Animal& animal, const Identified& chosen) {
  return chosen.by_tattoo ? animal.tattoo == chosen.field : animal.crotal() == chosen.field;
}

}  // namespace

Outcome write_relationships_with_active(Session& session) {
  session.write(free_text("Coeficiente de parentesco con animales activos"));
  session.write(free_text(std::string(46, '-')));
  auto chosen = identify_for_relationships(session);
  if (!chosen) return Outcome::end_run;

  for (int j = 1; j <= session.table.animal_count(); ++j) {
    const Animal& animal = session.table[j];
    if (!animal.active() || is_chosen(animal, *chosen)) continue;
    herd::RecordWriter row(kRelationshipRow);
    row.text(animal.tattoo).real(session.matrix.fxy(chosen->row, j));
    session.write(row.line());
  }
  return Outcome::back_to_menu;
}

}  // namespace apareamientos
