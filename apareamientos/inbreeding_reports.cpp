// Options 1 and 2: one row per animal with its inbreeding coefficient.
#include <string>

#include "options.h"
#include "record_format.h"
#include "record_writer.h"

namespace apareamientos {

namespace {

inline constexpr herd::RecordFormat kAnimalRow{"(3X,A11,F8.4,3X,A1)"};

void write_animal_row(Session& session, int x) {
  const Animal& animal = session.table[x];
  herd::RecordWriter row(kAnimalRow);
  row.text(animal.tattoo).real(session.matrix.inbreeding(x)).text(std::string_view(&animal.sex, 1));
  session.write(row.line());
}

}  // namespace

void write_active_inbreeding(Session& session) {
  session.write(free_text("Coeficiente de consanguinidad animales activos"));
  session.write(free_text(std::string(46, '-')));
  session.write(free_text(" Ani           F        Sexo"));
  for (int x = 1; x <= session.table.animal_count(); ++x) {
    if (session.table[x].active()) write_animal_row(session, x);
  }
}

void write_population_inbreeding(Session& session) {
  session.write(free_text("Coeficiente de consanguinidad de toda la poblaci\xF3n"));
  session.write(free_text(std::string(50, '-')));
  session.write(free_text(" Ani           F        Sexo"));
  for (int x = 1; x <= session.table.animal_count(); ++x) write_animal_row(session, x);
}

}  // namespace apareamientos
