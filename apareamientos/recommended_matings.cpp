// Option 7: under every active female, the active males she may be mated with:
// both pedigrees known back to the four grandparents and fxy <= 0.03125.
#include <array>
#include <cstring>
#include <string_view>

#include "fxy_field.h"
#include "options.h"

namespace apareamientos {

namespace {

constexpr int kTattooColumn = 20;
constexpr int kFxyColumn = kTattooColumn + kTattooLength;
constexpr int kRowWidth = kFxyColumn + kFxyFieldWidth;  // (20X,A11,F12.6): 43

// fxy <= 0.03125, equality included.
constexpr float kHighestRecommendedA = 0.0625f;

constexpr std::array<std::string_view, 6> kHeading = {
    "Apareamientos recomendados",
    "--------------------------",
    "Se requiere conocer la genealogia hasta abuelos",
    " y que el parentesco sea menor de 0.03125)",
    " ",
    "                     Macho         fxy",
};

// Sire, dam and the four grandparents all recorded.
bool known_to_grandparents(const AnimalTable& table, int x) {
  const Animal& animal = table[x];
  if (animal.sire == 0 || animal.dam == 0) return false;
  const Animal& sire = table[animal.sire];
  const Animal& dam = table[animal.dam];
  return sire.sire != 0 && sire.dam != 0 && dam.sire != 0 && dam.dam != 0;
}

}  // namespace

void write_recommended_matings(Session& session) {
  for (std::string_view text : kHeading) session.write(free_text(text));

  const AnimalTable& table = session.table;
  char row[kRowWidth];
  std::memset(row, ' ', sizeof row);
  for (int i = 1; i <= table.animal_count(); ++i) {
    if (!table[i].active_female()) continue;
    session.write(free_text("________________________________________________ "));
    session.write(free_text(" "));
    session.write(herd::FreeLine().text("Hembra  ").text(table[i].tattoo));
    if (!known_to_grandparents(table, i)) continue;
    for (int j = 1; j <= table.animal_count(); ++j) {
      if (!table[j].active_male() || !known_to_grandparents(table, j)) continue;
      float a = session.matrix.a(i, j);
      if (!(a <= kHighestRecommendedA)) continue;
      std::memcpy(row + kTattooColumn, table[j].tattoo.data(), kTattooLength);
      put_fxy_field(row + kFxyColumn, 0.5f * a);
      session.results.write_line(std::string_view(row, kRowWidth));
    }
  }
}

}  // namespace apareamientos
