#include "certificados/certificados.h"

#include <optional>
#include <string_view>

#include "certificados/birth_dates.h"
#include "certificados/certificate_page.h"
#include "certificados/certificate_sheet.h"
#include "certificados/chosen_animals.h"
#include "certificados/evaluation_on_certificates.h"
#include "certificados/issue_date.h"
#include "common/code_page_text.h"
#include "common/free_line.h"
#include "common/input_file.h"
#include "common/output_file.h"
#include "common/report_sink.h"
#include "kinship/animal_table.h"
#include "kinship/inbreeding.h"

namespace certificados {

namespace {

constexpr std::string_view kBanner[] = {
    "************************************", "*  CONTROL GENEALOGICO CERDALINA   *",
    "*                                  *", "*    CERTIFICADOS GENEALOGICOS     *",
    "*   ---------------------------    *", "*     (Maximo 5.000 animales)      *",
    "************************************", "             [QUIRVALDOSA (DRUX,10)]",
    "                     (revisado-2010)",
};

}  // namespace

void run(herd::Console& console) {
  console.say(kBanner);

  herd::InputFile genea("genea.dat");
  const kinship::AnimalTable table = kinship::load_animal_table(genea, console);
  std::optional<herd::InputFile> sorted = herd::optional_input(kSortedListName);
  std::optional<herd::InputFile> list = herd::optional_input(kListName);
  const std::optional<evaluation_sheet::EvaluationSheet> evaluation = evaluation_sheet::read_evaluation_sheet();
  herd::OutputFile page_file("certificados.html", herd::OutputFile::Mode::replace_at_end);
  herd::OutputFile sheet_file("certificados.csv", herd::OutputFile::Mode::replace_at_end);
  console.line(herd::FreeLine().text("Número de animales = "_cp).integer(table.animal_count()));

  const BirthDates dates = sorted ? dates_from_sorted_list(table, *sorted, console) : years_only(table);
  if (!sorted) {
    console.notice(std::string(kSortedListName) +
                   " no existe: los certificados dan solo el año de nacimiento, el de genea.dat"_cp);
  }
  const ChosenAnimals chosen = list ? listed_animals(table, *list, console) : every_active_animal(table);
  for (const UnusedLine& unused : chosen.unused) console.line(unused_notice(unused));

  const kinship::Inbreeding inbreeding = kinship::meuwissen_luo(table);
  herd::ReportSink page(page_file, console);
  std::vector<std::string> page_lines =
      certificate_page({table, dates, inbreeding, issue_date_today(), sorted.has_value()}, chosen.rows);
  std::vector<std::string> sheet_lines = certificate_sheet(table, dates, inbreeding, chosen.rows);
  if (evaluation) {
    add_evaluation_to_page(page_lines, *evaluation, table, chosen.rows);
    add_evaluation_to_sheet(sheet_lines, *evaluation, table, chosen.rows);
  }
  page.write(page_lines);
  herd::ReportSink sheet(sheet_file, console);
  sheet.write(sheet_lines);
  herd::commit_together({&page_file, &sheet_file});

  const auto count = static_cast<long long>(chosen.rows.size());
  console.line(herd::FreeLine()
                   .text(chosen.from_list ? "Certificados de los animales de certificados.txt ="
                                          : "Certificados de los animales activos =")
                   .integer(count));
  console.line(herd::FreeLine().text("Escritos en certificados.html (una hoja A4 por animal) y certificados.csv"));
}

}  // namespace certificados
