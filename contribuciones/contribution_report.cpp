/*
 * Turns a computed season into lines of text for the report, the spreadsheet and the mating list;
 * it computes no plan and opens no file. The vectors of the season (rows, group, c, whole, merit,
 * inbreeding) run in parallel: one index names the same candidate in each, and rows leads from it
 * to the animal table. report_lines() joins the summary with the sections that apply. Without a
 * plan the planned figures are marked as not defined, the candidate sections are left out and the
 * mating list is empty.
 */
#include "contribuciones/contribution_report.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "common/blanks.h"
#include "common/code_page_text.h"
#include "common/csv_line.h"
#include "common/free_line.h"
#include "common/record_format.h"
#include "common/record_writer.h"
#include "common/summary_line.h"

namespace contribuciones {

namespace {

constexpr int kCoancestryDecimals = 8;
constexpr int kMeritDecimals = 6;
constexpr int kValueWidth = 12;
constexpr double kShownContribution = 0.0;  // a contribution above this is listed
// The fields must match the calls in candidate_section() in order and kind, and its heading
// follows these widths: F ends in column 1+11+4+1+10 = 27, c in 39, the litters in 48 and the
// merit in 60.
inline constexpr herd::RecordFormat kCandidateRow{"(1X,A11,4X,A1,F10.6,F12.8,I9,F12.4)"};
inline constexpr herd::RecordFormat kUnusedRow{"(1X,A11,A8,I6)"};
inline constexpr herd::RecordFormat kMatingListLine{"(A11,4X,I4)"};
inline constexpr herd::RecordFormat kPercent{"(F12.2)"};
constexpr int kCsvDecimals = 12;

using herd::free_text;

std::string heading(std::initializer_list<std::pair<int, std::string_view>> words) {
  std::string out;
  for (const auto& [column, word] : words) {
    // Columns count from 1, so filling up to column - 1 characters makes the word start in its
    // column. The words must therefore come in rising column order without overlapping.
    out = herd::left_aligned(out, column - 1);
    out += word;
  }
  return out;
}

std::string count_line(std::string_view label, long long value, bool defined = true) {
  return defined ? herd::summary_line(label, value) : herd::summary_line_not_defined(label);
}

std::string real_line(std::string_view label, double value, bool defined, int decimals = kCoancestryDecimals) {
  // When `defined` is false the value is dropped, so callers may pass any placeholder.
  return herd::summary_line(label, defined ? std::optional<double>(value) : std::nullopt, decimals);
}

std::string trimmed(std::string text) {
  const std::size_t start = text.find_first_not_of(' ');
  const std::size_t end = text.find_last_not_of(' ');
  // Text of blanks alone has no start, and npos must not reach substr.
  return start == std::string::npos ? std::string() : text.substr(start, end - start + 1);
}

std::string with_comma(std::string text) {
  for (char& c : text) {
    if (c == '.') c = ',';
  }
  return text;
}

// x >= 0 with `decimals` decimals after a comma, rounded from x * 10^decimals.
std::string decimal_comma(double x, int decimals) {
  double scale = 1.0;
  for (int k = 0; k < decimals; ++k) scale *= 10.0;
  // A tiny negative left by the solver becomes 0, so no minus sign can upset the digit positions
  // below. The scaled value must fit a long long: with 12 decimals a contribution of 0.5 is 5 *
  // 10^11, well inside.
  std::string digits = std::to_string(std::llround(std::max(0.0, x) * scale));
  if (digits.size() <= static_cast<std::size_t>(decimals)) {
    // Zeros in front make room for one digit before the comma: 0.05 with 3 decimals gives "50",
    // then "0050", then "0,050".
    digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
  }
  digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, ',');
  return digits;
}

// The candidates' indexes in code order (the boars and the sows together).
std::vector<std::size_t> by_code(const SeasonContributions& season) {
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < season.rows.size(); ++i) order.push_back(i);
  // Sorts positions, not rows: what comes back indexes the season's parallel vectors, while the
  // comparison uses the table indexes in rows. This is what mixes boars and sows, which the season
  // holds as separate blocks.
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return season.rows[a] < season.rows[b]; });
  return order;
}

char sex_of(const SeasonContributions& season, std::size_t i) { return season.group[i] == kBoars ? 'M' : 'F'; }

std::vector<std::string> candidate_section(const SeasonContributions& season, const kinship::AnimalTable& table) {
  std::vector<std::string> lines = {
      free_text("Candidatos con contribución, por código"_cp),
      heading({{2, "Animal"}, {14, "Sexo"}, {27, "F"}, {39, "c"}, {42, "Camadas"}, {55, "Mérito"_cp}}),
  };
  for (std::size_t i : by_code(season)) {
    // Goes by the contribution, not by whole litters, so a candidate rounded down to 0 litters is
    // still listed. The negated comparison also skips a NaN.
    if (!(season.c[i] > kShownContribution)) continue;
    herd::RecordWriter out(kCandidateRow);
    out.text(table[season.rows[i]].tattoo)
        .text(std::string(1, sex_of(season, i)))
        .real(season.inbreeding[i])
        .real_double(season.c[i])
        .integer(season.whole[i])
        .real_double(season.merit[i]);
    lines.push_back(out.line());
  }
  return lines;
}

std::vector<std::string> incomplete_section(const SeasonContributions& season, const kinship::AnimalTable& table) {
  std::vector<std::string> lines = {free_text("Candidatos usados con genealogía incompleta"_cp)};
  bool any = false;
  for (std::size_t i : by_code(season)) {
    const kinship::Animal& animal = table[season.rows[i]];
    // Here whole litters decide, unlike in candidate_section(): a candidate without litters is
    // passed over even if its c is above 0. A parent index of 0 means unknown, and one unknown
    // parent is enough to be listed.
    if (season.whole[i] == 0 || (animal.sire != 0 && animal.dam != 0)) continue;
    const char* missing = animal.sire == 0 && animal.dam == 0 ? "padre y madre desconocidos"
                          : animal.sire == 0                  ? "padre desconocido"
                                                              : "madre desconocida";
    lines.push_back(" " + animal.tattoo + "    " + sex_of(season, i) + "  " + missing);
    any = true;
  }
  if (!any) {
    lines.push_back(free_text("(ninguno)"));
  } else {
    lines.push_back(
        free_text("Los antepasados que faltan hacen que un animal parezca menos emparentado de lo que es."));
  }
  return lines;
}

std::vector<std::string> unused_section(const SeasonContributions& season) {
  std::vector<std::string> lines = {free_text("Líneas de contribuciones.txt que no se usan"_cp)};
  if (season.candidates.unused.empty()) lines.push_back(free_text("(ninguna)"));
  for (const UnusedLine& u : season.candidates.unused) {
    herd::RecordWriter out(kUnusedRow);
    out.text(u.tattoo).text("línea"_cp).integer(u.line);
    // The reason is added outside the record format, so its length is not tied to a field width.
    lines.push_back(out.line() + "  " + u.reason);
  }
  return lines;
}

std::string residual_line(std::string_view label, double residual, bool defined) {
  if (!defined) return herd::summary_line_not_defined(label);
  const std::string value = scientific(residual);
  // The subtraction is unsigned, so the value must not be wider than 12 characters. scientific()
  // gives 9, or 10 with a three-digit exponent, which leaves 3 or 2 blanks in front.
  return herd::left_aligned(label, 45) + std::string(static_cast<std::size_t>(kValueWidth) - value.size(), ' ') + value;
}

}  // namespace

std::string percent(double fraction) {
  herd::RecordWriter out(kPercent);
  out.real_double(fraction * 100.0);
  // The format right-aligns in 12 columns, so the blanks are trimmed before the text goes into a
  // sentence: 0.01 becomes 1.00 and then "1,00".
  return with_comma(trimmed(out.line()));
}

std::string scientific(double x) {
  // Zero, negatives and NaN fail x > 0, and only zero is printed as a number; the asterisks have
  // the same 9 characters. Infinity must leave here too, because dividing it by 10 would never end
  // the loop below.
  if (!(x > 0.0) || !std::isfinite(x)) return x == 0.0 ? "0.000E+00" : "*********";
  int exponent = 0;
  double v = x;
  while (v >= 10.0) v /= 10.0, ++exponent;
  while (v < 1.0) v *= 10.0, --exponent;
  // Four significant digits as a whole number: 0.00012346 has become v = 1.2346 with exponent -4,
  // giving 1235 and in the end "1.235E-04".
  long long digits = std::llround(v * 1000.0);
  // Rounding can reach a fifth digit: 9.9996 gives 10000, which becomes 1000 with the exponent one
  // higher, so "1.000E+01".
  if (digits >= 10000) digits /= 10, ++exponent;
  // Adding 1000 and cutting off the first digit keeps the zeros after the point: 1005 leaves 5,
  // then "1005", then "005".
  std::string out = std::to_string(digits / 1000) + "." + std::to_string(1000 + digits % 1000).substr(1) + "E";
  out += exponent < 0 ? "-" : "+";
  std::string e = std::to_string(std::abs(exponent));
  if (e.size() < 2) e.insert(e.begin(), '0');
  out += e;
  return out;
}

std::string goal_line(const SeasonContributions& season) {
  // The rate must be tested first: it is dereferenced below, and `reachable` matters only when a
  // rate was asked for.
  if (!season.rate) return free_text("Sin méritos: la menor coancestría posible de la próxima generación."_cp);
  if (!season.reachable) {
    return free_text("Ningún plan llega a un aumento de consanguinidad de "_cp + percent(*season.rate) +
                     " % por generación; se da la menor coancestría posible."_cp);
  }
  return free_text("Con méritos: el mayor mérito medio con un aumento de consanguinidad de hasta "_cp +
                   percent(*season.rate) + " % por generación."_cp);
}

std::vector<std::string> summary_lines(const SeasonContributions& season) {
  // Passed as `defined` to each figure that needs a plan, so the lines keep their places and only
  // the values change. The candidate counts hold either way.
  const bool p = season.planned;
  std::vector<std::string> lines = {
      count_line("Verracos candidatos", static_cast<long long>(season.candidates.boars.size())),
      count_line("Cerdas candidatas", static_cast<long long>(season.candidates.sows.size())),
      count_line("Camadas de la temporada (K)", season.litters, p),
      real_line("Coancestría con contribuciones iguales"_cp, season.equal_coancestry, p),
  };
  if (season.rate) {
    // value_or avoids reading an empty optional; without a plan real_line() drops the 0.0 instead
    // of printing it.
    lines.push_back(real_line("Coancestría máxima permitida"_cp, season.ceiling.value_or(0.0), p));
  }
  lines.push_back(real_line("Coancestría del óptimo"_cp, season.optimum_coancestry, p));
  lines.push_back(real_line("Aumento de consanguinidad del óptimo"_cp, season.implied_rate, p));
  lines.push_back(real_line("Coancestría del plan en camadas enteras"_cp, season.rounded_coancestry, p));
  lines.push_back(count_line("Verracos usados", season.boars_used, p));
  lines.push_back(count_line("Cerdas usadas", season.sows_used, p));
  lines.push_back(count_line("Camadas del verraco más usado"_cp, season.largest_boar_litters, p));
  if (season.rate) {
    lines.push_back(real_line("Mérito medio del óptimo"_cp, season.mean_merit.value_or(0.0), p, kMeritDecimals));
  }
  lines.push_back(residual_line("Mayor residuo de las condiciones KKT", season.residual, p));
  return lines;
}

std::vector<std::string> report_lines(const SeasonContributions& season, const kinship::AnimalTable& table) {
  std::vector<std::string> lines = {
      free_text("CONTRIBUCIONES ÓPTIMAS DE LA TEMPORADA"_cp),
      free_text(std::string(38, '-')),
      free_text(" "),
  };
  if (season.planned) {
    lines.push_back(goal_line(season));
  } else {
    // Boars are checked first, as in run(), so with neither boars nor sows both name the boars.
    lines.push_back(free_text(season.candidates.boars.empty() ? "No hay verracos candidatos: no hay plan."
                                                              : "No hay cerdas candidatas: no hay plan."));
  }
  lines.push_back(free_text(" "));
  auto append = [&lines](const std::vector<std::string>& more) { lines.insert(lines.end(), more.begin(), more.end()); };
  append(summary_lines(season));
  lines.push_back(count_line("Animales en que se basan los parentescos", season.pedigree_animals));
  if (season.planned) {
    lines.push_back(free_text(" "));
    append(candidate_section(season, table));
    lines.push_back(free_text(" "));
    append(incomplete_section(season, table));
  }
  // Without a list there are no lines to account for, so the section is left out entirely; with
  // one it appears even if empty and then says so.
  if (season.candidates.from_list) {
    lines.push_back(free_text(" "));
    append(unused_section(season));
  }
  return lines;
}

std::vector<std::string> csv_lines(const SeasonContributions& season, const kinship::AnimalTable& table) {
  std::vector<std::string> lines;
  lines.emplace_back("Animal;Sexo;Contribución;Camadas"_cp);
  for (std::size_t i : by_code(season)) {
    // Without a plan neither whole nor c is read, and the candidates get 0 litters and
    // "0,000000000000". Unlike the report, the spreadsheet lists candidates with no contribution
    // as well.
    const long long whole = season.planned ? season.whole[i] : 0;
    lines.push_back(herd::CsvLine()
                        .text(herd::without_trailing_blanks(table[season.rows[i]].tattoo))
                        .text(std::string(1, sex_of(season, i)))
                        .value(decimal_comma(season.planned ? season.c[i] : 0.0, kCsvDecimals))
                        .value(std::to_string(whole))
                        .str());
  }
  return lines;
}

std::vector<std::string> mating_list_lines(const SeasonContributions& season, const kinship::AnimalTable& table) {
  std::vector<std::string> lines;
  if (!season.planned) return lines;
  // The order is spelled out because the sows come first, against the numbering of the groups
  // (boars 0, sows 1). Within a group the season's own order is kept without sorting, so the list
  // relies on rows being in code order there.
  for (int g : {kSows, kBoars}) {
    for (std::size_t i = 0; i < season.rows.size(); ++i) {
      // Goes by whole litters, so a candidate whose contribution was rounded to 0 does not reach
      // the mating list.
      if (season.group[i] != g || season.whole[i] == 0) continue;
      herd::RecordWriter out(kMatingListLine);
      out.text(table[season.rows[i]].tattoo).integer(season.whole[i]);
      lines.push_back(out.line());
    }
  }
  return lines;
}

std::string unused_notice(const UnusedLine& unused) {
  return " contribuciones.txt, línea "_cp + std::to_string(unused.line) + ": " + unused.tattoo + " " + unused.reason +
         "; no se usa.";
}

}  // namespace contribuciones
