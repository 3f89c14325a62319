// Option 3: the mean inbreeding coefficient of the animals born each year.
#include <array>
#include <string>

#include "options.h"
#include "record_format.h"
#include "record_writer.h"

namespace apareamientos {

namespace {

inline constexpr herd::RecordFormat kYearRow{"(3X,I4,3X,F8.4)"};
constexpr int kLastYear = 2050;

}  // namespace

void write_mean_inbreeding_by_year(Session& session) {
  session.write(free_text("Coeficiente consanguinidad medio por a\xF1o nacimiento"));
  session.write(free_text(std::string(51, '-')));

  // Both kept in single precision, as sums of F and counts of animals.
  std::array<float, kLastYear + 1> sum{};
  std::array<float, kLastYear + 1> count{};
  for (int x = 1; x <= session.table.animal_count(); ++x) {
    int year = session.table[x].birth_year;
    if (year < 1 || year > kLastYear) continue;
    sum[year] += session.matrix.inbreeding(x);
    count[year] += 1.0f;
  }

  session.write(free_text("Ano       F medio  "));
  for (int year = 1; year <= kLastYear; ++year) {
    if (!(count[year] > 0.0f)) continue;
    herd::RecordWriter row(kYearRow);
    row.integer(year).real(sum[year] / count[year]);
    session.write(row.line());
  }
}

}  // namespace apareamientos
