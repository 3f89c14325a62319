/*
 * Turns the computed figures into the text lines of the report. Headings are free text, while the
 * mean and the table rows go through fixed layouts so that their columns line up. Nothing is
 * calculated or sorted here: sows and boars must arrive with their indexes filled and already
 * ranked, and the caller writes the returned sections in turn.
 */
#include "prolificidad/report.h"

#include <string_view>
#include <utility>

#include "common/code_page_text.h"
#include "common/free_line.h"
#include "common/record_writer.h"

namespace prolificidad {

namespace {

constexpr std::string_view kStars = "******************************************************";

using herd::free_text;

// The label is exactly 30 characters long and fills its field, so the number follows directly
// after the label's own trailing blanks.
std::string mean_line(float mean) {
  herd::RecordWriter out(kMeanLayout);
  out.text(" Numero medio de destetados   ").real(mean);
  return out.line();
}

// Takes the mean through shown_mean, so a herd without active sows prints 0 and not the result of
// 0/0.
Lines population_lines(const SowPopulation& population) {
  return {free_text(" "),
          free_text(kStars),
          free_text(" "),
          free_text("RESULTADOS MEDIOS CERDAS EN PRODUCCIÓN"_cp),
          free_text("--------------------------------------"),
          free_text(" "),
          herd::free_count("Numero de cerdas          ", population.cerdas),
          herd::free_count("Numero de partos          ", population.partos),
          mean_line(population.shown_mean()),
          free_text(" ")};
}

Lines sow_heading_lines() {
  return {free_text(" "),
          free_text(kStars),
          free_text(" "),
          free_text("RESULTADOS CALCULO NUMERO DE DESTETADOS CERDALINA"),
          free_text("-------------------------------------------------"),
          free_text(" "),
          free_text("Listado de resultados de cerdas"),
          free_text("-------------------------------"),
          free_text(" "),
          free_text("Crotal        Tatuaje       INDICE  PREC   Med.dest  No.part  Sum.des  Estado"),
          free_text(" ")};
}

}  // namespace

std::string sow_row(const Sow& sow) {
  herd::RecordWriter out(kSowRowLayout);
  // The calls must follow the order of the layout's fields; adding or moving a column means
  // changing the layout, this chain and the heading together.
  out.text(sow.crotal).text(sow.tatuaje).real(sow.indice).real(sow.prec).real(sow.media);
  // Only status "1" prints as Alta; a blank or any other character prints as Desc.
  out.integer(sow.partos).real(sow.suma).text(sow.estado == '1' ? "  Alta" : "  Desc");
  return out.line();
}

std::string boar_row(const Boar& boar) {
  herd::RecordWriter out(kBoarRowLayout);
  out.text(boar.macho).real(boar.indice).real(boar.prec).real(boar.media);
  // Daughters come before farrowings, as in the heading; both are integers, so swapping them would
  // go unnoticed.
  out.integer(boar.hijas).integer(boar.partos);
  return out.line();
}

Lines sow_section_lines(const SowPopulation& population, const std::vector<Sow>& sows) {
  Lines lines = population_lines(population);
  // The heading lines are a temporary that lives until the loop ends, so its strings can be moved
  // instead of copied.
  for (std::string& line : sow_heading_lines()) lines.push_back(std::move(line));
  for (const Sow& sow : sows) {
    // Inactive sows are indexed and ranked with the others and dropped only here, which leaves the
    // order of the active ones unchanged.
    if (sow.is_active()) lines.push_back(sow_row(sow));
  }
  return lines;
}

// Kept apart from the rows because the run writes it before the boars are evaluated.
Lines boar_heading_lines() {
  return {free_text(" "),
          free_text("RESULTADOS MACHOS (todos) SEGUN PARTOS HIJAS"),
          free_text("--------------------------------------------"),
          free_text(" "),
          free_text("Macho         INDICE  PREC.    Med.destet. No.hijas    No.part"),
          free_text(" ")};
}

// Unlike the sows, no boar is filtered out; an empty list gives no lines.
Lines boar_row_lines(const std::vector<Boar>& boars) {
  Lines lines;
  lines.reserve(boars.size());
  for (const Boar& boar : boars) lines.push_back(boar_row(boar));
  return lines;
}

}  // namespace prolificidad
