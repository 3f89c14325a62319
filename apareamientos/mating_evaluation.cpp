// Option 6: every active female against every active male, graded by the
// coancestry of the pair. A full pedigree gives millions of rows, written one
// at a time by one record writer reused from row to row.
#include <array>
#include <string_view>
#include <vector>

#include "kinship/mating_grade.h"
#include "apareamientos/options.h"
#include "common/record_format.h"
#include "common/record_writer.h"

namespace apareamientos {

namespace {

// Blanks, the male's tattoo, the grade, fxy.
inline constexpr herd::RecordFormat kMatingRow{"(20X,A11,A11,F12.6)"};

const Lines kHeading = {
    free_text("Evaluacion apareamientos"),
    free_text("------------------------"),
    free_text("Se tiene en cuenta el parentesco de acuerdo a la "),
    free_text("   genealogia disponible. "),
    free_text(" Nota:"),
    free_text("     --- NUNCA APAREAR    (Coef.parentesco>0.250)"),
    free_text("     --  NO APAREAR       (Coef.parentesco>0.125)"),
    free_text("     -   MEJOR NO APAREAR (Coef.parentesco>0.063)"),
    free_text("     +   POSIBLE APAREAR  (Coef.parentesco>0.031)"),
    free_text("     ++  APAREAR          (Coef.parentesco>0.016)"),
    free_text("     +++ RECOMENDADO APAREAR  (Coef.parentesco=0)"),
    free_text(" "),
    free_text("                     Macho                       fxy"),
};

std::string_view mating_row(herd::RecordWriter& row, const kinship::Animal& male, float a) {
  row.clear();
  row.text(male.tattoo).text(kinship::mating_grade(a)).real(0.5f * a);
  return row.line();
}

}  // namespace

void write_mating_evaluation(Session& session) {
  session.write(kHeading);

  const kinship::AnimalTable& table = session.table;
  std::vector<int> males;
  for (int j = 1; j <= table.animal_count(); ++j) {
    if (table[j].active_male()) males.push_back(j);
  }
  herd::RecordWriter row(kMatingRow);
  std::vector<float> a(males.size());  // a(female, each male)
  for (int i = 1; i <= table.animal_count(); ++i) {
    if (!table[i].active_female()) continue;
    session.write(herd::FreeLine().text("Hembra  ").text(table[i].tattoo));
    session.matrix.copy_row(i, males, a.data());
    for (std::size_t m = 0; m < males.size(); ++m) session.write(mating_row(row, table[males[m]], a[m]));
  }
}

}  // namespace apareamientos
