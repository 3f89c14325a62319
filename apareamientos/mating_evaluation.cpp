// Option 6: every active female against every active male, graded by the
// coancestry of the pair. With 5000 animals this is millions of rows, so a row
// is put together in a fixed buffer:
//
//   (20X,A11,A11,F12.6)  blanks, the male's tattoo, the grade, fxy
#include <array>
#include <cstring>
#include <string_view>
#include <vector>

#include "fxy_field.h"
#include "mating_grade.h"
#include "options.h"

namespace apareamientos {

namespace {

constexpr int kTattooColumn = 20;
constexpr int kGradeColumn = kTattooColumn + kTattooLength;
constexpr int kFxyColumn = kGradeColumn + kGradeWidth;
constexpr int kRowWidth = kFxyColumn + kFxyFieldWidth;  // 54

constexpr std::array<std::string_view, 13> kHeading = {
    "Evaluacion apareamientos",
    "------------------------",
    "Se tiene en cuenta el parentesco de acuerdo a la ",
    "   genealogia disponible. ",
    " Nota:",
    "     --- NUNCA APAREAR    (Coef.parentesco>0.250)",
    "     --  NO APAREAR       (Coef.parentesco>0.125)",
    "     -   MEJOR NO APAREAR (Coef.parentesco>0.063)",
    "     +   POSIBLE APAREAR  (Coef.parentesco>0.031)",
    "     ++  APAREAR          (Coef.parentesco>0.016)",
    "     +++ RECOMENDADO APAREAR  (Coef.parentesco=0)",
    " ",
    "                     Macho                       fxy",
};

class MatingRow {
 public:
  MatingRow() { std::memset(line_, ' ', sizeof line_); }

  std::string_view format(std::string_view tattoo, float a) {
    std::memcpy(line_ + kTattooColumn, tattoo.data(), kTattooLength);
    std::memcpy(line_ + kGradeColumn, mating_grade(a).data(), kGradeWidth);
    put_fxy_field(line_ + kFxyColumn, 0.5f * a);
    return std::string_view(line_, kRowWidth);
  }

 private:
  char line_[kRowWidth];
};

}  // namespace

void write_mating_evaluation(Session& session) {
  for (std::string_view text : kHeading) session.write(free_text(text));

  const AnimalTable& table = session.table;
  std::vector<int> males;
  for (int j = 1; j <= table.animal_count(); ++j) {
    if (table[j].active_male()) males.push_back(j);
  }
  MatingRow row;
  for (int i = 1; i <= table.animal_count(); ++i) {
    if (!table[i].active_female()) continue;
    session.write(herd::FreeLine().text("Hembra  ").text(table[i].tattoo));
    const float* a = session.matrix.row(i);
    for (int j : males) session.results.write_line(row.format(table[j].tattoo, a[j]));
  }
}

}  // namespace apareamientos
