/*
 * Turns a finished season plan into text: the sections of the report, the CSV sheet and single
 * notices. Rows of the plan hold table row numbers, and the tattoos and crotals are looked up in
 * the animal table as each line is written. Fixed-width rows go through a record format whose
 * fields must be filled in order, while titles and sentences are free text. report_lines() joins
 * the sections, and it computes no figures of its own.
 */
#include "cubriciones/plan_report.h"

#include <string_view>

#include "common/blanks.h"
#include "common/code_page_text.h"
#include "common/csv_line.h"
#include "kinship/mating_grade.h"
#include "common/free_line.h"
#include "common/record_format.h"
#include "common/record_writer.h"
#include "common/summary_line.h"

namespace cubriciones {

namespace {

// Used by the summary and the CSV; the record formats below spell out their own six decimals, so a
// change here must be made there too.
constexpr int kFxyDecimals = 6;
// The columns add up to those in the headings: the sow's tattoo starts at 2, her crotal at 15, the
// boar's tattoo at 25 and his crotal at 38. Widening a field means moving the heading words after
// it.
inline constexpr herd::RecordFormat kMatingRow{"(1X,A11,2X,A6,4X,A11,2X,A6,F12.6,A11)"};
inline constexpr herd::RecordFormat kBoarRow{"(1X,A11,I12,I10,F12.6)"};
// Same as kBoarRow but for the last field, which takes text in the same 12 columns that the mean
// would fill.
inline constexpr herd::RecordFormat kBoarRowUnused{"(1X,A11,I12,I10,A12)"};
inline constexpr herd::RecordFormat kShortSowRow{"(1X,A11,2X,A6,I10,I14)"};
inline constexpr herd::RecordFormat kUnusedRow{"(1X,A11,A8,I6)"};

// A heading whose words start at the given columns (from 1).
std::string heading(std::initializer_list<std::pair<int, std::string_view>> words) {
  std::string out;
  for (const auto& [column, word] : words) {
    // Pads up to the column before the word: for {15, "Crotal"} the line is brought to 14
    // characters. The words must therefore come in increasing column order.
    out = herd::left_aligned(out, column - 1);
    out += word;
  }
  return out;
}

using herd::free_text;

std::string summary_count(std::string_view label, long long value) { return herd::summary_line(label, value); }

std::string fxy_line(std::string_view label, const std::optional<double>& value) {
  return herd::summary_line(label, value, kFxyDecimals);
}

std::vector<std::string> mating_section(const SeasonPlan& plan, const kinship::AnimalTable& table) {
  std::vector<std::string> lines = {
      free_text("Cubriciones del plan"),
      heading({{2, "Cerda"}, {15, "Crotal"}, {25, "Verraco"}, {38, "Crotal"}, {53, "fxy"}, {59, "Nota"}}),
  };
  for (const PlannedMating& m : plan.matings) {
    herd::RecordWriter out(kMatingRow);
    // The calls follow the fields of kMatingRow one by one. The grade is taken from m.a, not from
    // the fxy printed beside it.
    out.text(table[m.sow].tattoo)
        .text(table[m.sow].crotal())
        .text(table[m.boar].tattoo)
        .text(table[m.boar].crotal())
        .real(m.fxy)
        .text(kinship::mating_grade(m.a));
    lines.push_back(out.line());
  }
  return lines;
}

std::vector<std::string> boar_section(const SeasonPlan& plan, const kinship::AnimalTable& table) {
  std::vector<std::string> lines = {
      free_text("Verracos"),
      heading({{2, "Verraco"}, {19, "Cerdas"}, {29, "Límite"_cp}, {38, "fxy medio"}}),
  };
  for (const BoarUse& b : plan.boars) {
    // The format has to be chosen before anything is written, because a missing mean puts text
    // where the other format expects a number.
    herd::RecordWriter out(b.mean_fxy ? kBoarRow : kBoarRowUnused);
    out.text(table[b.row].tattoo).integer(b.planned).integer(b.limit);
    if (b.mean_fxy) {
      out.real_double(*b.mean_fxy);
    } else {
      out.text(herd::kNotDefined);
    }
    lines.push_back(out.line());
  }
  return lines;
}

std::vector<std::string> short_sow_section(const SeasonPlan& plan, const kinship::AnimalTable& table) {
  std::vector<std::string> lines = {free_text("Cerdas sin verraco para todas sus cubriciones")};
  // With nobody short, the section keeps its title and says so, without column headings.
  if (plan.short_sows.empty()) {
    lines.push_back(free_text("(ninguna)"));
    return lines;
  }
  lines.push_back(heading({{2, "Cerda"}, {15, "Crotal"}, {24, "Pedidas"}, {33, "Planificadas"}}));
  for (const ShortSow& s : plan.short_sows) {
    herd::RecordWriter out(kShortSowRow);
    out.text(table[s.row].tattoo).text(table[s.row].crotal()).integer(s.asked).integer(s.planned);
    lines.push_back(out.line());
  }
  return lines;
}

std::string unused_row(const UnusedLine& u) {
  herd::RecordWriter out(kUnusedRow);
  out.text(u.tattoo).text("línea"_cp).integer(u.line);
  // The reason is added after the record, since the format has no field for it and its length
  // varies.
  return out.line() + "  " + u.reason;
}

std::vector<std::string> unused_section(const SeasonPlan& plan) {
  std::vector<std::string> lines = {free_text("Líneas de cubriciones.txt que no se usan"_cp)};
  if (plan.participants.unused.empty()) {
    lines.push_back(free_text("(ninguna)"));
    return lines;
  }
  for (const UnusedLine& u : plan.participants.unused) lines.push_back(unused_row(u));
  return lines;
}

std::string up_to(std::int32_t limit) {
  // The text brings its own full stop, and the singular is used for exactly 1.
  return "cada verraco, hasta " + std::to_string(limit) + (limit == 1 ? " cerda." : " cerdas.");
}

}  // namespace

std::string who_takes_part(const Participants& p) {
  // A limit of 0 means that no default was worked out, or that there were no boars or no matings
  // to share. The sentence then ends in a plain full stop; with a limit of 3 it goes on as "; cada
  // verraco, hasta 3 cerdas."
  const std::string limit = p.default_limit == 0 ? "" : "; " + up_to(p.default_limit);
  if (!p.from_list) {
    return free_text("Participan todas las cerdas y todos los verracos activos" + (limit.empty() ? "." : limit));
  }
  // Tested before the two single cases, which would otherwise catch it and mention just one of the
  // sexes.
  if (p.every_sow && p.every_boar) {
    return free_text(
        "cubriciones.txt no nombra ninguna cerda ni ningún verraco: participan todas las cerdas y"_cp
        " todos los verracos activos" +
        (limit.empty() ? "." : limit));
  }
  if (p.every_boar) {
    return free_text(
        "cubriciones.txt no nombra ningún verraco: participan sus cerdas y todos los verracos"_cp
        " activos" +
        (limit.empty() ? "." : limit));
  }
  // No limit is given here: the boars come from the list, each with his own number, so the default
  // does not apply to them.
  if (p.every_sow) {
    return free_text(
        "cubriciones.txt no nombra ninguna cerda: participan todas las cerdas activas, una"
        " cubrición cada una, y sus verracos."_cp);
  }
  return free_text("Participan los animales de cubriciones.txt.");
}

namespace {}  // namespace

std::vector<std::string> summary_lines(const SeasonPlan& plan) {
  // The order here is the order on the page. The last four values are optional, and fxy_line()
  // passes an absent one on as it is.
  return {
      summary_count("Cerdas a cubrir", static_cast<long long>(plan.participants.sows.size())),
      summary_count("Cubriciones pedidas", plan.matings_asked),
      summary_count("Verracos disponibles", static_cast<long long>(plan.participants.boars.size())),
      summary_count("Cubriciones planificadas", plan.matings_planned),
      summary_count("Cerdas sin verraco", plan.sows_without_boar),
      fxy_line("Consanguinidad de camada máxima del plan"_cp, plan.largest_fxy),
      fxy_line("Consanguinidad de camada media del plan", plan.mean_fxy),
      fxy_line("Media de todas las parejas (al azar)", plan.random_mean_fxy),
      fxy_line("Media mínima posible sin límite por verraco"_cp, plan.unlimited_mean_fxy),
  };
}

std::vector<std::string> report_lines(const SeasonPlan& plan, const kinship::AnimalTable& table) {
  std::vector<std::string> lines = {
      free_text("PLAN DE CUBRICIONES DE LA TEMPORADA"),
      free_text(std::string(35, '-')),
      free_text(" "),
      who_takes_part(plan.participants),
      free_text(" "),
  };
  // Holds lines by reference, so each call extends the vector being returned.
  auto append = [&lines](const std::vector<std::string>& more) { lines.insert(lines.end(), more.begin(), more.end()); };
  append(summary_lines(plan));
  // Added here and not in summary_lines(), so other callers of that function do not get this
  // count.
  lines.push_back(summary_count("Animales en que se basan los parentescos", plan.pedigree_animals));
  lines.push_back(free_text(" "));
  append(mating_section(plan, table));
  lines.push_back(free_text(" "));
  append(boar_section(plan, table));
  lines.push_back(free_text(" "));
  append(short_sow_section(plan, table));
  // Without a list the section is left out altogether; with one it is printed even when no line
  // went unused, and then says so.
  if (plan.participants.from_list) {
    lines.push_back(free_text(" "));
    append(unused_section(plan));
  }
  return lines;
}

std::vector<std::string> csv_lines(const SeasonPlan& plan, const kinship::AnimalTable& table) {
  herd::CsvLine header;
  // The names in kCsvHeader must match, in number and order, the five fields written for each
  // mating below.
  for (std::string_view name : kCsvHeader) header.text(name);
  std::vector<std::string> lines = {header.str()};
  for (const PlannedMating& m : plan.matings) {
    // The blanks that fill out a tattoo or crotal are cut here, as the sheet has separators
    // instead of fixed columns.
    lines.push_back(herd::CsvLine()
                        .text(herd::without_trailing_blanks(table[m.sow].tattoo))
                        .text(herd::without_trailing_blanks(table[m.sow].crotal()))
                        .text(herd::without_trailing_blanks(table[m.boar].tattoo))
                        .text(herd::without_trailing_blanks(table[m.boar].crotal()))
                        .real(m.fxy, kFxyDecimals)
                        .str());
  }
  return lines;
}

std::string unused_notice(const UnusedLine& unused) {
  // Begins with a blank and carries the line number, so the notice can stand alone and still point
  // to the place in the list.
  return " cubriciones.txt, línea "_cp + std::to_string(unused.line) + ": " + unused.tattoo + " " + unused.reason +
         "; no se usa.";
}

}  // namespace cubriciones
