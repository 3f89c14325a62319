// Option 7: under every active female, the active males she may be mated with:
// both pedigrees known back to the four grandparents and fxy <= 0.03125.
#include <string_view>

#include "apareamientos/options.h"
#include "common/record_format.h"
#include "common/record_writer.h"

namespace apareamientos {

namespace {

// Blanks, the male's tattoo, fxy.
inline constexpr herd::RecordFormat kRecommendedRow{"(20X,A11,F12.6)"};

// fxy <= 0.03125, equality included.
constexpr float kHighestRecommendedA = 0.0625f;

const Lines kHeading = {
    free_text("Apareamientos recomendados"),
    free_text("--------------------------"),
    free_text("Se requiere conocer la genealogia hasta abuelos"),
    free_text(" y que el parentesco sea menor de 0.03125)"),
    free_text(" "),
    free_text("                     Macho         fxy"),
};

const Lines kFemaleSeparator = {free_text("________________________________________________ "), free_text(" ")};

// Sire, dam and the four grandparents all recorded.
bool known_to_grandparents(const kinship::AnimalTable& table, int x) {
  const kinship::Animal& animal = table[x];
  if (animal.sire == 0 || animal.dam == 0) return false;
  const kinship::Animal& sire = table[animal.sire];
  const kinship::Animal& dam = table[animal.dam];
  return sire.sire != 0 && sire.dam != 0 && dam.sire != 0 && dam.dam != 0;
}

}  // namespace

void write_recommended_matings(Session& session) {
  session.write(kHeading);

  const kinship::AnimalTable& table = session.table;
  herd::RecordWriter row(kRecommendedRow);
  for (int i = 1; i <= table.animal_count(); ++i) {
    if (!table[i].active_female()) continue;
    session.write(kFemaleSeparator);
    session.write(herd::FreeLine().text("Hembra  ").text(table[i].tattoo));
    if (!known_to_grandparents(table, i)) continue;
    for (int j = 1; j <= table.animal_count(); ++j) {
      if (!table[j].active_male() || !known_to_grandparents(table, j)) continue;
      float a = session.matrix.a(i, j);
      if (!(a <= kHighestRecommendedA)) continue;
      row.clear();
      row.text(table[j].tattoo).real(0.5f * a);
      session.write(row.line());
    }
  }
}

}  // namespace apareamientos
