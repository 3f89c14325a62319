#include "report.h"

#include <string_view>

#include "free_line.h"
#include "record_writer.h"

namespace prolificidad {

namespace {

constexpr std::string_view kStars = "******************************************************";

void free_text(herd::OutputFile& file, std::string_view text) {
  file.write_line(herd::FreeLine().text(text).str());
}

void blank_line(herd::OutputFile& file) { free_text(file, " "); }

void free_count(herd::OutputFile& file, std::string_view text, std::int64_t count) {
  file.write_line(herd::FreeLine().text(text).integer(count).str());
}

std::string mean_line(float mean) {
  herd::RecordWriter out(kMeanLayout);
  out.text(" Numero medio de destetados   ").real(mean);
  return out.line();
}

void write_population(herd::OutputFile& file, const SowPopulation& population) {
  blank_line(file);
  free_text(file, kStars);
  blank_line(file);
  free_text(file, "RESULTADOS MEDIOS CERDAS EN PRODUCCI\xD3" "N");
  free_text(file, "--------------------------------------");
  blank_line(file);
  free_count(file, "Numero de cerdas          ", population.cerdas);
  free_count(file, "Numero de partos          ", population.partos);
  file.write_line(mean_line(population.shown_mean()));
  blank_line(file);
}

void write_sow_headings(herd::OutputFile& file) {
  blank_line(file);
  free_text(file, kStars);
  blank_line(file);
  free_text(file, "RESULTADOS CALCULO NUMERO DE DESTETADOS CERDALINA");
  free_text(file, "-------------------------------------------------");
  blank_line(file);
  free_text(file, "Listado de resultados de cerdas");
  free_text(file, "-------------------------------");
  blank_line(file);
  free_text(file, "Crotal        Tatuaje       INDICE  PREC   Med.dest  No.part  Sum.des  Estado");
  blank_line(file);
}

}  // namespace

std::string sow_row(const Sow& sow) {
  herd::RecordWriter out(kSowRowLayout);
  out.text(sow.crotal).text(sow.tatuaje).real(sow.indice).real(sow.prec).real(sow.media);
  out.integer(sow.partos).real(sow.suma).text(sow.estado == '1' ? "  Alta" : "  Desc");
  return out.line();
}

std::string boar_row(const Boar& boar) {
  herd::RecordWriter out(kBoarRowLayout);
  out.text(boar.macho).real(boar.indice).real(boar.prec).real(boar.media);
  out.integer(boar.hijas).integer(boar.partos);
  return out.line();
}

void write_sow_section(herd::OutputFile& file, const SowPopulation& population,
                       const std::vector<Sow>& sows) {
  write_population(file, population);
  write_sow_headings(file);
  for (const Sow& sow : sows) {
    if (sow.is_active()) file.write_line(sow_row(sow));
  }
}

void write_boar_headings(herd::OutputFile& file) {
  blank_line(file);
  free_text(file, "RESULTADOS MACHOS (todos) SEGUN PARTOS HIJAS");
  free_text(file, "--------------------------------------------");
  blank_line(file);
  free_text(file, "Macho         INDICE  PREC.    Med.destet. No.hijas    No.part");
  blank_line(file);
}

void write_boar_rows(herd::OutputFile& file, const std::vector<Boar>& boars) {
  for (const Boar& boar : boars) file.write_line(boar_row(boar));
}

}  // namespace prolificidad
