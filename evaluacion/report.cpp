/*
 * Turns a finished evaluation into the lines of the report and of the closing screen, one function
 * to a section. The functions only read the evaluation and return their lines, so writing them
 * out, and in what order, is left to the caller. Small helpers lay out a label and a value in
 * fixed columns, and the sections build on them. The figures come ready from the evaluation,
 * except the phenotypic variance and its ratios, which are worked out here. The ranking and the
 * trend take their rows from ranked and genetic_trend and only format them.
 */
#include "evaluacion/report.h"

#include <optional>

#include "common/code_page_text.h"
#include "common/number_format.h"
#include "evaluacion/figures.h"

namespace evaluacion {
namespace {

// A value field of 16 follows the label, so counts and figures both end at column 60 as long as
// label and value fit.
constexpr int kLabelWidth = 44;
constexpr int kVarianceDecimals = 6;
constexpr int kRatioDecimals = 4;

// The leading space is part of the width: "Registros usados" makes 17 characters and gets 27
// blanks. A label that is too long is not cut; it pushes its value to the right.
std::string label(std::string_view text) {
  std::string line(1, ' ');
  line += text;
  if (line.size() < kLabelWidth) line.resize(kLabelWidth, ' ');
  return line;
}

std::string count_line(std::string_view text, std::int64_t count) {
  std::string line = label(text);
  herd::append_integer_field(line, count, 16);
  return line;
}

std::string figure_line(std::string_view text, double value, int decimals) {
  return label(text) + fixed(value, 16, decimals);
}

// The error is given width 0, unlike the 16 of the variance, as nothing has to line up after it.
// Without an error the line ends at the variance.
std::string variance_line(std::string_view text, double value, std::optional<double> error) {
  std::string line = figure_line(text, value, kVarianceDecimals);
  if (error) line += "   error típico "_cp + fixed(*error, 0, kVarianceDecimals);
  return line;
}

// A genetic or permanent variance at the boundary is left out of the model
// (given as 0); the residual one cannot be: it stays at its floor, a
// millionth of the phenotypic variance.
std::string boundary_line(const EvaluationResult& result) {
  // In the order of at_boundary: 0 additive, 1 permanent. Entry 2, the residual, has a clause of
  // its own below because its outcome is different.
  static constexpr const char* kNames[] = {"genética aditiva"_cp, "del ambiente permanente"};
  std::string names;
  for (std::size_t i = 0; i < 2; ++i) {
    // The separator is chosen while names still holds only the earlier ones, so both flags
    // together give "genética aditiva, del ambiente permanente" with no comma in front.
    if (result.at_boundary[i]) names += (names.empty() ? "" : ", ") + std::string(kNames[i]);
  }
  std::string line = " En el límite: "_cp;
  if (!names.empty()) line += "la varianza " + names + " llega a cero y se da como 0 (el modelo se ajusta sin ese efecto)";
  // The semicolon is needed only when the clause on the zero variances was written; with the
  // residual alone at its floor the clause follows the colon directly.
  if (result.at_boundary[2]) {
    line += (names.empty() ? "" : "; ") +
            std::string("la varianza residual llega a su mínimo (una millonésima de la fenotípica) y se queda en él"_cp);
  }
  return line + "; no es una convergencia."_cp;
}

std::string convergence_line(const EvaluationResult& result) {
  // The boundary comes before the converged flag: a run with any variance at its boundary is
  // reported as such even if converged is set.
  if (result.at_boundary[0] || result.at_boundary[1] || result.at_boundary[2]) return boundary_line(result);
  if (result.converged) return " Convergencia: las varianzas cambian menos de 1E-7 (relativo) entre rondas.";
  return " SIN CONVERGENCIA: las varianzas aún cambiaban al acabar las rondas; tómelas con cautela."_cp;
}

// The member pointer picks from the standard errors the same field that the caller prints as the
// variance. When there are no standard errors the result is empty and variance_line leaves the
// error out.
std::optional<double> error_of(const EvaluationResult& result, double Variances::*which) {
  if (!result.standard_errors) return std::nullopt;
  return (*result.standard_errors).*which;
}

}  // namespace

// How the variances were had.
std::string variances_origin(const Evaluation& evaluation) {
  // The order of the tests matters: reml_asked is also looked at only once estimated is ruled out,
  // so it then means that REML was asked for but gave no estimates. The title in variance_lines
  // makes the same three-way choice; keep the two in step.
  if (evaluation.result.estimated) return " Varianzas estimadas por REML (máxima verosimilitud restringida)"_cp;
  if (evaluation.reml_asked) {
    return " Sin REML: los registros no dan para estimar varianzas (sin variación tras los efectos fijos)"_cp;
  }
  return " Varianzas dadas: heredabilidad y ambiente permanente tecleados";
}

herd::Lines heading_lines(const Evaluation& evaluation) {
  herd::Lines lines;
  lines.emplace_back(" EVALUACIÓN GENÉTICA DE LA RAZA: LECHONES DESTETADOS POR PARTO"_cp);
  lines.emplace_back(
      " Modelo animal de repetibilidad (BLUP con toda la genealogía); valores genéticos (VG) en lechones"_cp);
  lines.push_back(variances_origin(evaluation));
  if (!evaluation.genea_present) {
    lines.push_back(" Sin genea.txt: ninguna cerda tiene padres conocidos; no se usan parentescos.");
  }
  lines.push_back("");
  return lines;
}

herd::Lines data_lines(const Evaluation& evaluation) {
  const EvaluationRecords& records = evaluation.records;
  const HerdBook& book = evaluation.book;
  return {
      " DATOS",
      count_line("Registros leídos en partos.txt"_cp, static_cast<std::int64_t>(records.records.size())),
      count_line("Registros usados", static_cast<std::int64_t>(records.records.size())),
      count_line("Cerdas con registros", static_cast<std::int64_t>(records.sows.size())),
      count_line("Animales evaluados", book.animal_count()),
      count_line("  de genea.txt", book.genea_count()),
      count_line("Cerdas que no están en genea.txt"_cp, records.sows_added),
      count_line("Grupos rebaño-año-estación"_cp, static_cast<std::int64_t>(records.groups.size())),
      count_line("Clases de paridad", static_cast<std::int64_t>(records.parity_classes.size())),
      count_line("Rango de los efectos fijos", evaluation.result.fixed_rank),
      "",
  };
}

herd::Lines variance_lines(const Evaluation& evaluation) {
  const EvaluationResult& result = evaluation.result;
  const Variances& v = result.variances;
  const double phenotypic = v.additive + v.permanent + v.residual;
  // Guards against dividing by a sum of zero, which then prints ratios of 0. For variances 0.5,
  // 0.25 and 4.25 the sum is 5, so h2 is 0.1, c2 0.05 and the repeatability 0.15.
  auto ratio = [&](double part) { return phenotypic > 0 ? part / phenotypic : 0.0; };
  herd::Lines lines = {
      result.estimated        ? " VARIANZAS (REML)"
      : evaluation.reml_asked ? " VARIANZAS (sin REML)"
                              : " VARIANZAS (dadas)",
      variance_line("Varianza genética aditiva"_cp, v.additive, error_of(result, &Variances::additive)),
      variance_line("Varianza del ambiente permanente", v.permanent, error_of(result, &Variances::permanent)),
      variance_line("Varianza residual", v.residual, error_of(result, &Variances::residual)),
      variance_line("Varianza fenotípica"_cp, phenotypic, std::nullopt),
      figure_line("Heredabilidad (h2)", ratio(v.additive), kRatioDecimals),
      figure_line("Ambiente permanente (c2)", ratio(v.permanent), kRatioDecimals),
      figure_line("Repetibilidad", ratio(v.additive + v.permanent), kRatioDecimals),
      figure_line("Log-verosimilitud REML", result.log_likelihood, kRatioDecimals),
  };
  // Rounds and convergence are reported only for estimated variances. Otherwise the line shows
  // result.phenotypic_variance, a figure apart from the phenotypic sum computed above.
  if (result.estimated) {
    lines.push_back(count_line("Rondas REML", result.rounds));
    lines.push_back(convergence_line(result));
  } else {
    lines.push_back(
        figure_line("Cuadrado medio residual SSE/(N - rango X)", result.phenotypic_variance, kVarianceDecimals));
  }
  lines.push_back(label("Residuo mayor de las ecuaciones") + scientific(result.largest_residual, 16));
  lines.push_back("");
  return lines;
}

// Only 'M' selects the boar texts; any other value gets the sow texts, while ranked receives the
// character as it is.
herd::Lines ranking_lines(const Evaluation& evaluation, char sex) {
  herd::Lines lines;
  lines.emplace_back(sex == 'M' ? " VERRACOS ACTIVOS POR VALOR GENÉTICO"_cp : " CERDAS ACTIVAS POR VALOR GENÉTICO"_cp);
  lines.emplace_back("  Orden  Tatuaje      Crotal                 VG  Precisión  Partos  Hijas con partos"_cp);
  const EvaluationResult& result = evaluation.result;
  // Numbers the rows from 1, with no shared places for ties, and tells after the loop whether
  // there was any row at all.
  std::int64_t place = 0;
  // One row number indexes the animals, their crotals, breeding values, accuracies and record
  // counts alike, so these must all stay in the book's order.
  for (std::int32_t row : ranked(evaluation, sex)) {
    const Animal& animal = evaluation.book.animals()[row];
    std::string line;
    herd::append_integer_field(line, ++place, 7);
    line += "  ";
    herd::append_text_field(line, animal.tattoo, 11);
    line += "  ";
    // An empty crotal goes in as 15 blanks, the full width of its field, so that the figures after
    // it keep their columns.
    herd::append_text_field(line, evaluation.crotal[row].empty() ? std::string(15, ' ') : evaluation.crotal[row], 15);
    line += fixed(result.breeding_value[row], 10, 4) + fixed(result.accuracy[row], 11, 4);
    herd::append_integer_field(line, evaluation.own_records[row], 8);
    herd::append_integer_field(line, evaluation.daughters_with_records[row], 18);
    lines.push_back(line);
  }
  if (place == 0) lines.push_back(sex == 'M' ? "  Ningún verraco activo."_cp : "  Ninguna cerda activa."_cp);
  lines.push_back("");
  return lines;
}

herd::Lines trend_lines(const Evaluation& evaluation) {
  herd::Lines lines;  // (each line pushed: a braced list of _cp texts is more than clang 14 compiles)
  lines.emplace_back(" TENDENCIA GENÉTICA: VG MEDIO POR AÑO DE NACIMIENTO"_cp);
  lines.emplace_back("    Año  Animales  VG medio  Precisión media"_cp);
  std::vector<YearMean> trend = genetic_trend(evaluation);
  for (const YearMean& year : trend) {
    std::string line;
    // The widths 7, 10, 10 and 17 match the heading above, where "  Animales" takes 10 characters
    // and "  Precisión media" 17; change them together.
    herd::append_integer_field(line, year.year, 7);
    herd::append_integer_field(line, year.animals, 10);
    line += fixed(year.breeding_value, 10, 4) + fixed(year.accuracy, 17, 4);
    lines.push_back(line);
  }
  if (trend.empty()) lines.push_back("  Ningún animal con año de nacimiento."_cp);
  return lines;
}

herd::Lines screen_lines(const Evaluation& evaluation) {
  const Variances& v = evaluation.result.variances;
  // These labels are padded by hand to 34 characters instead of going through label, so the three
  // variances line up in a narrower layout than the report's.
  return {
      herd::FreeLine()
          .text("Registros de partos =")
          .integer(static_cast<std::int64_t>(evaluation.records.records.size())),
      herd::FreeLine().text("Animales evaluados =").integer(evaluation.book.animal_count()),
      " Varianza genética aditiva        "_cp + fixed(v.additive, 16, kVarianceDecimals),
      " Varianza del ambiente permanente " + fixed(v.permanent, 16, kVarianceDecimals),
      " Varianza residual                " + fixed(v.residual, 16, kVarianceDecimals),
  };
}

}  // namespace evaluacion
