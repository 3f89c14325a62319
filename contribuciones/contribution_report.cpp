#include "contribuciones/contribution_report.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <string_view>

#include "common/blanks.h"
#include "common/code_page_text.h"
#include "common/csv_line.h"
#include "common/free_line.h"
#include "common/record_format.h"
#include "common/record_writer.h"
#include "common/spanish_numbers.h"
#include "common/summary_line.h"
#include "lists/mating_list.h"
#include "lists/unused_line.h"

namespace contribuciones {

namespace {

constexpr int kCoancestryDecimals = 8;
constexpr int kRateDecimals = 6;
constexpr int kMeritDecimals = 6;
constexpr int kRowMeritDecimals = 4;
constexpr int kInbreedingDecimals = 6;
constexpr int kCsvDecimals = 12;
constexpr int kLabelWidth = 45;
constexpr int kValueWidth = 12;
// A deviation in the optimality check below this is the computer's rounding.
constexpr double kExact = 1e-9;
constexpr double kShownContribution = 0.0;  // a contribution above this is listed

using herd::free_text;

// The text right-aligned in `width` columns, or after one blank when wider.
std::string right_aligned(const std::string& text, int width) {
  const auto w = static_cast<std::size_t>(width);
  return text.size() < w ? std::string(w - text.size(), ' ') + text : " " + text;
}

std::string value_line(std::string_view label, const std::string& value) {
  return herd::left_aligned(label, kLabelWidth) + right_aligned(value, kValueWidth);
}

std::string count_line(std::string_view label, long long value, bool defined = true) {
  return defined ? herd::summary_line(label, value) : herd::summary_line_not_defined(label);
}

std::string real_line(std::string_view label, double value, bool defined, int decimals = kCoancestryDecimals) {
  return defined ? value_line(label, decimal(value, decimals)) : herd::summary_line_not_defined(label);
}

// The candidates' indexes in code order (the boars and the sows together).
std::vector<std::size_t> by_code(const SeasonContributions& season) {
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < season.rows.size(); ++i) order.push_back(i);
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return season.rows[a] < season.rows[b]; });
  return order;
}

char sex_of(const SeasonContributions& season, std::size_t i) { return season.group[i] == kBoars ? 'M' : 'F'; }

bool checked_exact(const SeasonContributions& season) { return season.residual <= kExact; }

// The check of the optimum, in words.
std::vector<std::string> check_in_words(const SeasonContributions& season) {
  if (!checked_exact(season)) {
    return {free_text("La comprobación del óptimo no sale exacta (desviación "_cp + scientific(season.residual) +
                      "): el plan"),
            free_text("puede no ser el mejor; avise al responsable del programa.")};
  }
  if (season.rate && season.reachable) {
    return {free_text("Comprobado: ningún otro reparto de las camadas entre estos candidatos da más"_cp),
            free_text("mérito medio sin pasar de la coascendencia máxima permitida."_cp)};
  }
  return {free_text("Comprobado: ningún otro reparto de las camadas entre estos candidatos da menos"_cp),
          free_text("coascendencia.")};
}

std::vector<std::string> explanation_lines(const SeasonContributions& season) {
  std::vector<std::string> lines = check_in_words(season);
  for (const char* line : {
           "La desviación en la comprobación mide cuánto se aparta el plan de las condiciones"_cp,
           "del óptimo: 0 sería exacto, y por debajo de 1,000E-09 es el redondeo del ordenador."_cp,
           "La coascendencia de este informe da la mitad del peso a los verracos candidatos y",
           "la otra mitad a las cerdas, como en la próxima generación; la coascendencia media"_cp,
           "de demografia.res da el mismo peso a cada animal activo: por eso no coinciden.",
       }) {
    lines.push_back(free_text(line));
  }
  return lines;
}

// A row of the boars' table: tattoo, crotal, then the cells right-aligned in their widths.
std::string boar_row(std::string_view tattoo, std::string_view crotal,
                     std::initializer_list<std::pair<std::string, int>> cells) {
  std::string line(1, ' ');
  line += herd::left_aligned(tattoo, 11);
  line += "  ";
  line += herd::left_aligned(crotal, 6);
  for (const auto& [text, width] : cells) {
    if (width > 0) line += right_aligned(text, width);
  }
  return line;
}

std::vector<std::string> boar_section(const SeasonContributions& season, const kinship::AnimalTable& table) {
  std::vector<std::size_t> shown;
  int merit_width = kValueWidth;
  for (std::size_t i : by_code(season)) {
    if (season.group[i] != kBoars || !(season.c[i] > kShownContribution)) continue;
    shown.push_back(i);
    merit_width = std::max(merit_width, static_cast<int>(decimal(season.merit[i], kRowMeritDecimals).size()) + 1);
  }
  const int merits = season.rate ? merit_width : 0;
  std::vector<std::string> lines = {
      free_text("Verracos con contribución, por código"_cp),
      boar_row("Animal", "Crotal",
               {{"F", 11}, {"c", 12}, {"Camadas", 9}, {merits ? "Mérito"_cp : std::string(), merits}}),
  };
  for (std::size_t i : shown) {
    const kinship::Animal& boar = table[season.rows[i]];
    lines.push_back(boar_row(boar.tattoo, boar.crotal(),
                             {{decimal(season.inbreeding[i], kInbreedingDecimals), 11},
                              {decimal(season.c[i], kCoancestryDecimals), 12},
                              {std::to_string(season.whole[i]), 9},
                              {merits ? decimal(season.merit[i], kRowMeritDecimals) : std::string(), merits}}));
  }
  return lines;
}

std::vector<std::string> sow_section(const SeasonContributions& season) {
  std::map<long long, long long> sows_with;  // litters -> sows
  for (std::size_t i = 0; i < season.rows.size(); ++i) {
    if (season.group[i] == kSows) ++sows_with[season.whole[i]];
  }
  std::vector<std::string> lines = {
      free_text("Cerdas con camadas: " + std::to_string(season.sows_used) + " de " +
                std::to_string(season.candidates.sows.size()) + " candidatas"),
      free_text("(cada cerda, con su contribución, en contribuciones.csv y en cubriciones.txt)"_cp),
      "   Camadas    Cerdas",
  };
  for (const auto& [litters, sows] : sows_with) {
    lines.push_back(right_aligned(std::to_string(litters), 10) + right_aligned(std::to_string(sows), 10));
  }
  return lines;
}

std::vector<std::string> incomplete_section(const SeasonContributions& season, const kinship::AnimalTable& table) {
  std::vector<std::string> lines = {free_text("Candidatos usados con genealogía incompleta"_cp)};
  bool any = false;
  for (std::size_t i : by_code(season)) {
    const kinship::Animal& animal = table[season.rows[i]];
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
  for (const UnusedLine& u : season.candidates.unused) lines.push_back(lists::unused_row(u));
  return lines;
}

// The merit as it was read: the shortest spelling that reads back as it.
std::string merit_as_read(double merit) {
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, merit, std::chars_format::fixed).ptr;
  return herd::with_decimal_comma(std::string(buffer, end));
}

}  // namespace

std::string decimal(double x, int decimals) {
  if (!std::isfinite(x)) return x != x ? "NaN" : x > 0 ? "Inf" : "-Inf";
  char buffer[400];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals).ptr;
  std::string text(buffer, end);
  if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return herd::with_decimal_comma(text);
}

std::string percent(double fraction) {
  std::string text = decimal(fraction * 100.0, kRateDecimals);
  const std::size_t comma = text.find(',');
  while (text.size() > comma + 3 && text.back() == '0') text.pop_back();
  return text;
}

std::string scientific(double x) {
  if (!(x > 0.0) || !std::isfinite(x)) return x == 0.0 ? "0,000E+00" : "NaN";
  int exponent = 0;
  double v = x;
  while (v >= 10.0) v /= 10.0, ++exponent;
  while (v < 1.0) v *= 10.0, --exponent;
  long long digits = std::llround(v * 1000.0);
  if (digits >= 10000) digits /= 10, ++exponent;
  std::string out = std::to_string(digits / 1000) + "," + std::to_string(1000 + digits % 1000).substr(1) + "E";
  out += exponent < 0 ? "-" : "+";
  std::string e = std::to_string(std::abs(exponent));
  if (e.size() < 2) e.insert(e.begin(), '0');
  out += e;
  return out;
}

std::string goal_line(const SeasonContributions& season) {
  if (!season.rate) return free_text("Sin méritos: la menor coascendencia posible de la próxima generación."_cp);
  if (!season.reachable) {
    return free_text("Ningún plan llega a un aumento de consanguinidad de "_cp + percent(*season.rate) +
                     " % por generación; se da la menor coascendencia posible."_cp);
  }
  return free_text("Con méritos: el mayor mérito medio con un aumento de consanguinidad de hasta "_cp +
                   percent(*season.rate) + " % por generación."_cp);
}

std::vector<std::string> summary_lines(const SeasonContributions& season) {
  const bool p = season.planned;
  std::vector<std::string> lines = {
      count_line("Verracos candidatos", static_cast<long long>(season.candidates.boars.size())),
      count_line("Cerdas candidatas", static_cast<long long>(season.candidates.sows.size())),
      count_line("Camadas de la temporada (K)", season.litters, p),
      real_line("Coascendencia con contribuciones iguales", season.equal_coancestry, p),
  };
  if (season.rate) {
    lines.push_back(real_line("Coascendencia máxima permitida"_cp, season.ceiling.value_or(0.0), p));
  }
  lines.push_back(real_line("Coascendencia del óptimo"_cp, season.optimum_coancestry, p));
  lines.push_back(
      real_line("Aumento de consanguinidad del óptimo, en %"_cp, season.implied_rate * 100.0, p, kRateDecimals));
  lines.push_back(real_line("Coascendencia del plan en camadas enteras", season.rounded_coancestry, p));
  lines.push_back(count_line("Verracos usados", season.boars_used, p));
  lines.push_back(count_line("Cerdas usadas", season.sows_used, p));
  lines.push_back(count_line("Camadas del verraco más usado"_cp, season.largest_boar_litters, p));
  if (season.rate) {
    lines.push_back(real_line("Mérito medio del óptimo"_cp, season.mean_merit.value_or(0.0), p, kMeritDecimals));
  }
  const std::string error = "Desviación en la comprobación del óptimo"_cp;
  lines.push_back(p ? value_line(error, scientific(season.residual)) : herd::summary_line_not_defined(error));
  return lines;
}

std::vector<std::string> screen_lines(const SeasonContributions& season) {
  std::vector<std::string> lines = summary_lines(season);
  lines.pop_back();
  if (season.planned) {
    const std::vector<std::string> check = check_in_words(season);
    lines.insert(lines.end(), check.begin(), check.end());
  }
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
    lines.push_back(free_text(season.candidates.boars.empty() ? "No hay verracos candidatos: no hay plan."
                                                              : "No hay cerdas candidatas: no hay plan."));
  }
  lines.push_back(free_text(" "));
  auto append = [&lines](const std::vector<std::string>& more) { lines.insert(lines.end(), more.begin(), more.end()); };
  append(summary_lines(season));
  lines.push_back(count_line("Animales en que se basan los parentescos", season.pedigree_animals));
  if (season.planned) {
    for (const auto& section : {explanation_lines(season), boar_section(season, table), sow_section(season),
                                incomplete_section(season, table)}) {
      lines.push_back(free_text(" "));
      append(section);
    }
  }
  if (season.candidates.from_list) {
    lines.push_back(free_text(" "));
    append(unused_section(season));
  }
  return lines;
}

std::vector<std::string> csv_lines(const SeasonContributions& season, const kinship::AnimalTable& table) {
  std::vector<std::string> lines;
  lines.emplace_back("Animal;Crotal;Sexo;Contribución;Camadas;Mérito"_cp);
  for (std::size_t i : by_code(season)) {
    const kinship::Animal& animal = table[season.rows[i]];
    const long long whole = season.planned ? season.whole[i] : 0;
    lines.push_back(herd::CsvLine()
                        .text(herd::without_trailing_blanks(animal.tattoo))
                        .text(herd::without_trailing_blanks(animal.crotal()))
                        .text(std::string(1, sex_of(season, i)))
                        .value(decimal(season.planned ? season.c[i] : 0.0, kCsvDecimals))
                        .value(std::to_string(whole))
                        .value(merit_as_read(season.merit[i]))
                        .str());
  }
  return lines;
}

std::vector<std::string> mating_list_lines(const SeasonContributions& season, const kinship::AnimalTable& table) {
  std::vector<std::string> lines;
  if (!season.planned) return lines;
  for (int g : {kSows, kBoars}) {
    for (std::size_t i = 0; i < season.rows.size(); ++i) {
      if (season.group[i] != g || season.whole[i] == 0) continue;
      lines.push_back(
          lists::mating_list_line(table[season.rows[i]].tattoo, static_cast<std::int32_t>(season.whole[i])));
    }
  }
  return lines;
}

}  // namespace contribuciones
