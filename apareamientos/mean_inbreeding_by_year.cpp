// Option 3: the mean inbreeding coefficient of the animals born each year.
#include <array>
#include <string>

#include "apareamientos/options.h"
#include "common/code_page_text.h"
#include "common/record_format.h"
#include "common/record_writer.h"

namespace apareamientos {

namespace {

inline constexpr herd::RecordFormat kYearRow{"(3X,I4,3X,F8.4)"};
constexpr int kLastYear = 2050;

Lines mean_inbreeding_lines(const kinship::AnimalTable& table, const kinship::RelationshipMatrix& matrix) {
  Lines lines = {free_text("Coeficiente consanguinidad medio por año nacimiento"_cp), free_text(std::string(51, '-'))};

  // Both kept in single precision, as sums of F and counts of animals.
  std::array<float, kLastYear + 1> sum{};
  std::array<float, kLastYear + 1> count{};
  for (int x = 1; x <= table.animal_count(); ++x) {
    int year = table[x].birth_year;
    if (year < 1 || year > kLastYear) continue;
    sum[year] += matrix.inbreeding(x);
    count[year] += 1.0f;
  }

  lines.push_back(free_text("Ano       F medio  "));
  herd::RecordWriter row(kYearRow);
  for (int year = 1; year <= kLastYear; ++year) {
    if (!(count[year] > 0.0f)) continue;
    row.clear();
    row.integer(year).real(sum[year] / count[year]);
    lines.push_back(row.line());
  }
  return lines;
}

}  // namespace

void write_mean_inbreeding_by_year(Session& session) {
  session.write(mean_inbreeding_lines(session.table, session.matrix));
}

}  // namespace apareamientos
