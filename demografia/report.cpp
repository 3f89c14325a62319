/*
 * Lays out the demographic summary as fixed-width text lines. report_lines sets the order of the
 * sections: title, summary figures, birth years, pathways and ancestors. The summary figures come
 * from summary_lines, and the tables from one row function each, which fills a record format field
 * by field. Figures that may be missing are printed as text in the same column, so the tables stay
 * aligned.
 */
#include "demografia/report.h"

#include <string_view>

#include "common/code_page_text.h"
#include "common/free_line.h"
#include "common/record_format.h"
#include "common/record_writer.h"
#include "common/summary_line.h"

namespace demografia {

namespace {

// Must equal the A12 field that opens both pathway formats.
constexpr int kPathwayLabelWidth = 12;

// Over the columns of kAncestorRow: the order, the tattoo, the year, the sex,
// q, p and the cumulated p, each name ending where its field ends.
constexpr std::string_view kAncestorHeading = "Ord  Tatuaje       Año  S           q           p   Acumulado"_cp;

// The two year formats differ in the last field only: F12.6 for a number, A12 for the text that
// replaces it. Both are 12 wide, so a change of width must be made in both.
inline constexpr herd::RecordFormat kYearRow{"(3X,I4,I10,F10.4,F12.4,F12.6)"};
inline constexpr herd::RecordFormat kYearRowUndefined{"(3X,I4,I10,F10.4,F12.4,A12)"};

// (I4,2X,A11,2X,I4,2X,A1,3F12.6,2X,A8,1X,A11), with the 3F12.6 spelled out.
inline constexpr herd::RecordFormat kAncestorRow{"(I4,2X,A11,2X,I4,2X,A1,F12.6,F12.6,F12.6,2X,A8,1X,A11)"};

// Either form gives a row of 12 + 8 + 12 = 32 columns.
inline constexpr herd::RecordFormat kPathwayRow{"(A12,I8,F12.2)"};
inline constexpr herd::RecordFormat kPathwayRowUndefined{"(A12,I8,A12)"};

using herd::left_aligned;

std::string summary_count(std::string_view label, long long value) { return herd::summary_line(label, value); }

// An empty value is passed on as it is, not turned into 0, so that summary_line can tell it from a
// real zero.
std::string real_line(std::string_view label, std::optional<double> value, int decimals) {
  return herd::summary_line(label, value, decimals);
}

std::string year_row(const YearRow& row) {
  // The format is chosen by the same test that later decides between number and text; the two must
  // agree, since each field takes one kind of value. A mean increase of 0.0125 is printed as
  // 0.012500.
  herd::RecordWriter out(row.mean_increase ? kYearRow : kYearRowUndefined);
  out.integer(row.year)
      .integer(row.animals)
      .real_double(row.mean_inbreeding)
      .real_double(row.mean_equivalent_generations);
  if (row.mean_increase) {
    out.real_double(*row.mean_increase);
  } else {
    out.text(kUndefined);
  }
  return out.line();
}

std::string pathway_row(const Pathway& pathway) {
  // The mean is taken once, so the choice of format and the value written cannot differ.
  std::optional<double> mean = pathway.mean();
  herd::RecordWriter out(mean ? kPathwayRow : kPathwayRowUndefined);
  // The label is padded to the full field because a Fortran A field sets shorter text to the
  // right.
  out.text(left_aligned(pathway.label, kPathwayLabelWidth)).integer(pathway.count);
  if (mean) {
    out.real_double(*mean);
  } else {
    out.text(kUndefined);
  }
  return out.line();
}

// A real animal's row ends after the cumulated p; a phantom's names the
// animal whose parent it stands for.
std::string ancestor_row(int order, const AncestorRow& row) {
  // Values must follow the order of the format. The fields up to the cumulated p take
  // 4+2+11+2+4+2+1+36 = 62 columns, and the phantom's two texts come after them.
  herd::RecordWriter out(kAncestorRow);
  out.integer(order)
      .text(row.tattoo)
      .integer(row.birth_year)
      .text(std::string_view(&row.sex, 1))
      .real_double(row.raw)
      .real_double(row.marginal)
      .real_double(row.cumulated);
  if (!row.parent_of.empty()) out.text(row.parent_of).text(row.offspring_tattoo);
  return out.line();
}

// Overload for counts that may be undefined: an empty one gets the not-defined line, and a present
// one goes to the overload above, so 0 is still printed as a count.
std::string summary_count(std::string_view label, std::optional<int> value) {
  if (!value) return herd::summary_line_not_defined(label);
  return summary_count(label, static_cast<long long>(*value));
}

using herd::free_text;

}  // namespace

// The order here is the order of the printed lines, and the last argument of real_line is the
// number of decimals. A label with an accented letter carries the _cp suffix; the plain ASCII ones
// do without it.
std::vector<std::string> summary_lines(const DemographicSummary& s) {
  return {
      summary_count("Animales en la genealogía"_cp, s.animals),
      summary_count("Animales de la población de referencia"_cp, s.reference_animals),
      real_line("Generaciones máximas (media)"_cp, s.maximum_generations, 4),
      real_line("Generaciones completas (media)", s.complete_generations, 4),
      real_line("Generaciones equivalentes (media)", s.equivalent_generations, 4),
      real_line("Consanguinidad media F", s.mean_inbreeding, 6),
      real_line("Incremento individual de consanguinidad", s.mean_increase, 6),
      real_line("Tamaño efectivo realizado Ne"_cp, s.effective_size, 2),
      real_line("Coascendencia media", s.mean_coancestry, 6),
      real_line("Equivalentes genómicos de fundadores fg"_cp, s.founder_genome_equivalents, 2),
      summary_count("Número de fundadores"_cp, s.founders),
      real_line("Número efectivo de fundadores fe"_cp, s.effective_founders, 2),
      real_line("Intervalo generacional medio (años)"_cp, s.generation_interval, 2),
      real_line("Número efectivo de antepasados fa"_cp, s.effective_ancestors, 2),
      summary_count("Antepasados elegidos", s.ancestors_chosen),
      summary_count("Antepasados que explican la mitad", s.ancestors_explaining_half),
      real_line("Relación fe/fa"_cp, s.founders_to_ancestors, 2),
      real_line("Incremento individual de coascendencia", s.mean_coancestry_increase, 6),
      real_line("Tamaño efectivo por coascendencia Nec"_cp, s.coancestry_effective_size, 2),
  };
}

std::vector<std::string> report_lines(const DemographicSummary& s) {
  // The 36 dashes underline a title of 36 characters, so a new title needs a new count.
  std::vector<std::string> lines = {
      free_text("ANÁLISIS DEMOGRÁFICO DE LA POBLACIÓN"_cp),
      free_text(std::string(36, '-')),
      free_text(" "),
  };
  // The returned vector lives until the loop ends, so its strings can be moved out instead of
  // copied.
  for (std::string& line : summary_lines(s)) lines.push_back(std::move(line));

  lines.push_back(free_text(" "));
  lines.push_back(free_text("Año   Animales   F medio   Gen.equiv.      DeltaF"_cp));
  // With no rows the heading still stands alone, as in the two tables below.
  for (const YearRow& row : s.years) lines.push_back(year_row(row));

  lines.push_back(free_text(" "));
  lines.push_back(free_text("Vía               N   Intervalo"_cp));
  for (const Pathway& pathway : s.pathways) lines.push_back(pathway_row(pathway));

  lines.push_back(free_text(" "));
  lines.push_back(free_text(kAncestorHeading));
  // The order number is the position in s.ancestors counted from 1, so the rows must already be in
  // the order to be shown.
  for (std::size_t i = 0; i < s.ancestors.size(); ++i) {
    lines.push_back(ancestor_row(static_cast<int>(i) + 1, s.ancestors[i]));
  }
  return lines;
}

}  // namespace demografia
