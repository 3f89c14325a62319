// Option 8: the pedigree chart of one animal, written to genea.res and then,
// line for line, on the screen.
#include <string>
#include <vector>

#include "apareamientos/identification.h"
#include "apareamientos/options.h"
#include "common/record_format.h"
#include "common/record_writer.h"

namespace apareamientos {

namespace {

// Both labels used with this format are 31 characters long, so the two coefficients line up. A
// value of 0.25 is printed as 0.25000.
inline constexpr herd::RecordFormat kCoefficientLine{"(A32,F8.5)"};

const std::string kRule(52, '_');
// Lives as long as the program, which lets tattoo_of return it by reference.
const std::string kNoAnimal(kinship::kTattooLength, ' ');

// The tattoo of a recorded ancestor, blanks for an unknown one.
const std::string& tattoo_of(const kinship::AnimalTable& table, int row) {
  return row == 0 ? kNoAnimal : table[row].tattoo;
}

// All three results are 11 characters wide, so the line keeps its length whatever the sex.
std::string sex_text(const kinship::Animal& animal) {
  if (animal.sex_code == kinship::kMale) return "MACHO      ";
  if (animal.sex_code == kinship::kFemale) return "HEMBRA     ";
  return kNoAnimal;
}

// Mean fxy with the active animals, the animal itself (by tattoo) left out;
// 0 when there is no other active animal.
double mean_coancestry(const kinship::AnimalTable& table, const kinship::RelationshipMatrix& matrix, int r) {
  double sum = 0.0;
  int count = 0;
  for (int j = 1; j <= table.animal_count(); ++j) {
    // The comparison is by tattoo and not by row, so any other row bearing the same tattoo is left
    // out too.
    if (!table[j].active() || table[j].tattoo == table[r].tattoo) continue;
    sum += matrix.fxy(r, j);
    // Unrelated animals count as well: values of 0.25, 0.125 and 0 give 0.375 / 3 = 0.125.
    ++count;
  }
  return count == 0 ? 0.0 : sum / count;
}

// Builds the complete chart as a list of lines and writes nothing itself. The row must be that of
// an existing animal, since it is used without a check.
Lines chart_lines(const kinship::AnimalTable& table, const kinship::RelationshipMatrix& matrix, int r) {
  const kinship::Animal& animal = table[r];
  int sire = animal.sire;
  int dam = animal.dam;
  // Parents are row numbers, with 0 for unknown. The test comes before the table is indexed, so an
  // unknown parent makes both of its own parents unknown and their tattoos blank.
  int paternal_grandsire = sire == 0 ? 0 : table[sire].sire;
  int paternal_granddam = sire == 0 ? 0 : table[sire].dam;
  int maternal_grandsire = dam == 0 ? 0 : table[dam].sire;
  int maternal_granddam = dam == 0 ? 0 : table[dam].dam;
  auto labelled = [&](const char* label, int row) {
    return herd::FreeLine().text(label).text(tattoo_of(table, row)).str();
  };
  auto coefficient = [](const char* label, float value) {
    return herd::RecordWriter(kCoefficientLine).text(label).real(value).line();
  };

  // The genealogy at the end is a tree lying on its side: the sire's half stands above the animal
  // and the dam's half below, with each parent between its own two parents and the grandparents
  // indented furthest.
  return {
      free_text(kRule),
      free_text(" "),
      herd::FreeLine().text("ANIMAL ").text(animal.crotal()).str(),
      herd::FreeLine().text("TATUAJE ").text(animal.tattoo).str(),
      herd::FreeLine()
          .text("                    Nacimiento ")
          .integer(animal.birth_year)
          .text("   Sexo ")
          .text(sex_text(animal))
          .str(),
      free_text(kRule),
      free_text(" "),
      coefficient("Coeficiente consanguinidad =   ", matrix.inbreeding(r)),
      free_text(" "),
      coefficient("Coeficiente parentesco medio = ", static_cast<float>(mean_coancestry(table, matrix, r))),
      free_text("   (con poblacion activa) "),
      free_text(" "),
      free_text(kRule),
      free_text(" "),
      free_text(" "),
      free_text(" GENEALOGIA"),
      labelled("                         Abuelo paterno =", paternal_grandsire),
      labelled("             Padre =", sire),
      labelled("                         Abuela paterna =", paternal_granddam),
      labelled("Animal =", r),
      labelled("                         Abuelo materno =", maternal_grandsire),
      labelled("             Madre =", dam),
      labelled("                         Abuela materna =", maternal_granddam),
      free_text(" "),
      free_text(" "),
      free_text(kRule),
  };
}

}  // namespace

Outcome write_pedigree_chart(Session& session) {
  // Written before the dialogue, so this heading stays in the results even when the user types 0.
  session.write(Lines{free_text(" "), free_text("-----------------"), free_text("Carta genealogica"),
                      free_text("-----------------")});
  auto chosen = identify_for_chart(session);
  if (!chosen) return Outcome::end_run;

  // The chart is built once and the same lines go to both outputs, so they cannot differ.
  session.report.write_and_show(chart_lines(session.table, session.matrix, chosen->row));
  return Outcome::back_to_menu;
}

}  // namespace apareamientos
