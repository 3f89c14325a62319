#include "report.h"

#include <string_view>

#include "free_line.h"
#include "record_format.h"
#include "record_writer.h"

namespace demografia {

namespace {

constexpr int kLabelWidth = 45;
constexpr int kPathwayLabelWidth = 12;

inline constexpr herd::RecordFormat kSummaryCount{"(A45,I12)"};
inline constexpr herd::RecordFormat kSummaryF4{"(A45,F12.4)"};
inline constexpr herd::RecordFormat kSummaryF6{"(A45,F12.6)"};
inline constexpr herd::RecordFormat kSummaryF2{"(A45,F12.2)"};
inline constexpr herd::RecordFormat kSummaryUndefined{"(A45,A12)"};

inline constexpr herd::RecordFormat kYearRow{"(3X,I4,I10,F10.4,F12.4,F12.6)"};
inline constexpr herd::RecordFormat kYearRowUndefined{"(3X,I4,I10,F10.4,F12.4,A12)"};

inline constexpr herd::RecordFormat kPathwayRow{"(A12,I8,F12.2)"};
inline constexpr herd::RecordFormat kPathwayRowUndefined{"(A12,I8,A12)"};

std::string left_aligned(std::string_view label, int width) {
  std::string text(label);
  if (static_cast<int>(text.size()) < width) text.append(static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

std::string count_line(std::string_view label, long long value) {
  herd::RecordWriter out(kSummaryCount);
  out.text(left_aligned(label, kLabelWidth)).integer(value);
  return out.line();
}

std::string real_line(std::string_view label, std::optional<double> value, const herd::RecordFormat& layout) {
  if (!value) {
    herd::RecordWriter out(kSummaryUndefined);
    out.text(left_aligned(label, kLabelWidth)).text(kUndefined);
    return out.line();
  }
  herd::RecordWriter out(layout);
  out.text(left_aligned(label, kLabelWidth)).real_double(*value);
  return out.line();
}

std::string year_row(const YearRow& row) {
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
  std::optional<double> mean = pathway.mean();
  herd::RecordWriter out(mean ? kPathwayRow : kPathwayRowUndefined);
  out.text(left_aligned(pathway.label, kPathwayLabelWidth)).integer(pathway.count);
  if (mean) {
    out.real_double(*mean);
  } else {
    out.text(kUndefined);
  }
  return out.line();
}

std::string free_text(std::string_view text) { return herd::FreeLine().text(text).str(); }

}  // namespace

std::vector<std::string> summary_lines(const DemographicSummary& s) {
  return {
      count_line("Animales en la genealogia", s.animals),
      count_line("Animales de la poblacion de referencia", s.reference_animals),
      real_line("Generaciones maximas (media)", s.maximum_generations, kSummaryF4),
      real_line("Generaciones completas (media)", s.complete_generations, kSummaryF4),
      real_line("Generaciones equivalentes (media)", s.equivalent_generations, kSummaryF4),
      real_line("Consanguinidad media F", s.mean_inbreeding, kSummaryF6),
      real_line("Incremento individual de consanguinidad", s.mean_increase, kSummaryF6),
      real_line("Tamano efectivo realizado Ne", s.effective_size, kSummaryF2),
      real_line("Coascendencia media", s.mean_coancestry, kSummaryF6),
      real_line("Equivalentes genomicos de fundadores fg", s.founder_genome_equivalents, kSummaryF2),
      count_line("Numero de fundadores", s.founders),
      real_line("Numero efectivo de fundadores fe", s.effective_founders, kSummaryF2),
      real_line("Intervalo generacional medio (anos)", s.generation_interval, kSummaryF2),
  };
}

std::vector<std::string> report_lines(const DemographicSummary& s) {
  std::vector<std::string> lines = {
      free_text("ANALISIS DEMOGRAFICO DE LA POBLACION"),
      free_text(std::string(36, '-')),
      free_text(" "),
  };
  for (std::string& line : summary_lines(s)) lines.push_back(std::move(line));

  lines.push_back(free_text(" "));
  lines.push_back(free_text("Ano   Animales   F medio   Gen.equiv.      DeltaF"));
  for (const YearRow& row : s.years) lines.push_back(year_row(row));

  lines.push_back(free_text(" "));
  lines.push_back(free_text("Via               N   Intervalo"));
  for (const Pathway& pathway : s.pathways) lines.push_back(pathway_row(pathway));
  return lines;
}

}  // namespace demografia
