// Option 5: the coancestry of two animals, in genea.res and on the screen.
#include <array>
#include <string>

#include "identification.h"
#include "options.h"
#include "record_format.h"
#include "record_writer.h"

namespace apareamientos {

namespace {

inline constexpr herd::RecordFormat kAnimalsLine{"(A11,3X,A11,3X,A11)"};
inline constexpr herd::RecordFormat kCoefficientLine{"(A20,3X,F12.6)"};

}  // namespace

Outcome write_relationship_between_two(Session& session) {
  session.write(free_text("Coeficiente de parentesco entre 2 animales"));
  session.write(free_text(std::string(42, '-')));
  auto pair = identify_pair(session);
  if (!pair) return Outcome::end_run;

  std::array<std::string, 3> lines;
  lines[0] = herd::RecordWriter(kAnimalsLine).text(" ").line();
  lines[1] = herd::RecordWriter(kAnimalsLine).text("Animales =").text(pair->first.field).text(pair->second.field).line();
  lines[2] = herd::RecordWriter(kCoefficientLine)
                 .text("Coef. parentestco= ")
                 .real(session.matrix.fxy(pair->first.row, pair->second.row))
                 .line();
  for (const std::string& line : lines) session.write(line);
  for (const std::string& line : lines) session.console.line(line);
  return Outcome::back_to_menu;
}

}  // namespace apareamientos
