// Option 5: the coancestry of two animals, in genea.res and on the screen.
#include <string>

#include "apareamientos/identification.h"
#include "apareamientos/options.h"
#include "common/record_format.h"
#include "common/record_writer.h"

namespace apareamientos {

namespace {

inline constexpr herd::RecordFormat kAnimalsLine{"(A11,3X,A11,3X,A11)"};
inline constexpr herd::RecordFormat kCoefficientLine{"(A20,3X,F12.6)"};

// Prints the identifiers as the user typed them, crotals or tattoos, while the coefficient is
// looked up by the rows they resolved to. A 6-character crotal still takes an 11-column field, so
// the layout is the same in both modes.
Lines pair_lines(const kinship::RelationshipMatrix& matrix, const IdentifiedPair& pair) {
  return {
      herd::RecordWriter(kAnimalsLine).text(" ").line(),
      herd::RecordWriter(kAnimalsLine).text("Animales =").text(pair.first.field).text(pair.second.field).line(),
      herd::RecordWriter(kCoefficientLine)
          .text("Coef. parentestco= ")
          .real(matrix.fxy(pair.first.row, pair.second.row))
          .line(),
  };
}

}  // namespace

Outcome write_relationship_between_two(Session& session) {
  // The rule of 42 dashes matches the length of the title. Both lines are written before any
  // animal is asked for.
  session.write(Lines{free_text("Coeficiente de parentesco entre 2 animales"), free_text(std::string(42, '-'))});
  auto pair = identify_pair(session);
  if (!pair) return Outcome::end_run;
  session.report.write_and_show(pair_lines(session.matrix, *pair));
  return Outcome::back_to_menu;
}

}  // namespace apareamientos
