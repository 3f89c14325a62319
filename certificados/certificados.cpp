/*
 * Runs the whole job: it reads the animals and the optional lists, settles dates and chosen rows,
 * builds the page, the spreadsheet and the report, and replaces the output files in one step at
 * the end. Row numbers of the animal table tie the stages together: the chosen rows, the birth
 * dates and the inbreeding coefficients all refer to them. The files are opened early but written
 * under replace_at_end, so a fatal error before the commit leaves the earlier certificates in
 * place. A run with no chosen rows takes a separate way out that commits the report alone.
 */
#include "certificados/certificados.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <string_view>

#include "certificados/birth_dates.h"
#include "certificados/certificate_page.h"
#include "certificados/certificate_sheet.h"
#include "certificados/chosen_animals.h"
#include "certificados/evaluation_on_certificates.h"
#include "certificados/issue_date.h"
#include "certificados/page_parts.h"
#include "certificados/run_report.h"
#include "common/code_page_text.h"
#include "common/fatal_error.h"
#include "common/free_line.h"
#include "common/input_file.h"
#include "common/output_file.h"
#include "common/report_sink.h"
#include "kinship/animal_table.h"
#include "kinship/inbreeding.h"

namespace certificados {

namespace {

constexpr std::string_view kBanner[] = {
    "************************************", "*  CONTROL GENEALÓGICO CERDALINA   *"_cp,
    "*                                  *", "*    CERTIFICADOS GENEALÓGICOS     *"_cp,
    "*   ---------------------------    *", "*     (Máximo 5.000 animales)      *"_cp,
    "************************************", "             [QUIRVALDOSA (DRUX,10)]",
    "                     (revisado-2010)",
};

// The screen line that names the files written.
std::string written_line(const std::vector<PagePart>& parts) {
  // A single part means the certificates are in certificados.html itself, so no part file is
  // named.
  if (parts.size() == 1) {
    return herd::free_text("Escritos en certificados.html (una hoja A4 por animal), certificados.csv y "
                           "certificados.res");
  }
  // The range is read off the first and last elements, so the parts must come in ascending order,
  // as the index also lists them.
  return herd::free_text("Escritos en " + parts.front().file_name + " a " + parts.back().file_name + " (" +
                         std::to_string(parts.size()) + " partes de una hoja A4 por animal: imprima cada una por "
                         "separado), su índice certificados.html, certificados.csv y certificados.res"_cp);
}

// No certificate to make: certificados.res says why and lists the lines of
// certificados.txt that got none; the earlier certificates stay.
[[noreturn]] void refuse_nothing_to_certify(const ChosenAnimals& chosen, herd::OutputFile& report_file,
                                            herd::Console& console) {
  // The report is written and committed before the throw, because nothing after the throw runs.
  // The page and spreadsheet files are not committed on this path, which is what the message tells
  // the user.
  herd::ReportSink(report_file, console).write(refusal_report(chosen));
  report_file.commit();
  throw herd::FatalError("No hay ningún animal que certificar: "_cp + nothing_to_certify(chosen) +
                         ". certificados.html y certificados.csv quedan como estaban; certificados.res lo dice"
                         " y da las líneas de certificados.txt sin certificado."_cp);
}

// The certificates' pages: certificados.html alone, or as the index of the
// numbered parts, whose files are given back to be replaced with the others.
// One part's page, with the animals' evaluation when evaluacion.csv is there.
std::vector<std::string> part_page(const PageSources& sources, const std::vector<int>& rows, const PagePart& part,
                                   const evaluation_sheet::EvaluationSheet* evaluation) {
  // The page is built first and the evaluation added to its finished lines, so a run without
  // evaluation gets the plain page unchanged.
  std::vector<std::string> lines = certificate_page(sources, rows, part);
  if (evaluation != nullptr) {
    // The evaluation must match the certificates of this page, so it gets the part's own slice of
    // the rows, from first up to but not including end. With first = 500 and end = 1000 that is
    // the 501st to the 1000th row.
    const std::vector<int> part_rows(rows.begin() + static_cast<std::ptrdiff_t>(part.first),
                                     rows.begin() + static_cast<std::ptrdiff_t>(part.end));
    add_evaluation_to_page(lines, *evaluation, sources.table, part_rows);
  }
  return lines;
}

// Writes the pages but commits none of them. The caller owns the returned part files and has to
// commit them along with page_file; the result is empty when page_file holds the certificates
// themselves.
std::vector<std::unique_ptr<herd::OutputFile>> write_pages(const PageSources& sources, const std::vector<int>& rows,
                                                           const std::vector<PagePart>& parts,
                                                           const evaluation_sheet::EvaluationSheet* evaluation,
                                                           herd::OutputFile& page_file, herd::Console& console) {
  std::vector<std::unique_ptr<herd::OutputFile>> part_files;
  if (parts.size() == 1) {
    herd::ReportSink(page_file, console).write(part_page(sources, rows, parts.front(), evaluation));
    return part_files;
  }
  herd::ReportSink(page_file, console).write(index_page(sources, parts, rows.size()));
  for (const PagePart& part : parts) {
    // Each file stays open in the vector after its page is written, since it must still be there
    // when all the outputs are committed.
    part_files.push_back(std::make_unique<herd::OutputFile>(part.file_name, herd::OutputFile::Mode::replace_at_end));
    herd::ReportSink(*part_files.back(), console).write(part_page(sources, rows, part, evaluation));
  }
  return part_files;
}

std::string certificates_count(const ChosenAnimals& chosen) {
  return herd::FreeLine()
      .text(chosen.from_list ? "Certificados de los animales de certificados.txt ="
                             : "Certificados de los animales activos =")
      .integer(static_cast<long long>(chosen.rows.size()));
}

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

  // Both ways give dates indexed by table row, so the later steps don't depend on which was taken.
  // The list is checked here, before any output is written, and a mismatch ends the run.
  const BirthDates dates = sorted ? dates_from_sorted_list(table, *sorted, console) : years_only(table);
  if (!sorted) {
    console.notice(std::string(kSortedListName) +
                   " no existe: los certificados dan solo el año de nacimiento, el de genea.dat"_cp);
  }
  const ChosenAnimals chosen = list ? listed_animals(table, *list, console) : every_active_animal(table);
  // The unused lines are shown before the test for no rows, so the user sees them on the screen
  // even when the run is refused.
  for (const UnusedLine& unused : chosen.unused) console.line(unused_notice(unused));

  herd::OutputFile report_file(kRunReportName, herd::OutputFile::Mode::replace_at_end);
  // This call doesn't return, so everything below can count on at least one chosen row.
  if (chosen.rows.empty()) refuse_nothing_to_certify(chosen, report_file, console);

  // The coefficients are worked out from the whole table, not from the chosen rows, because an
  // animal's inbreeding depends on ancestors that may get no certificate.
  const kinship::Inbreeding inbreeding = kinship::meuwissen_luo(table);
  const PageSources sources{table, dates, inbreeding, issue_date_today(), sorted.has_value()};
  const std::vector<PagePart> parts = page_parts(chosen.rows.size());
  // This vector owns the part files and must outlive the commit below, which works through raw
  // pointers to them.
  const std::vector<std::unique_ptr<herd::OutputFile>> part_files =
      write_pages(sources, chosen.rows, parts, evaluation ? &*evaluation : nullptr, page_file, console);
  std::vector<std::string> sheet_lines = certificate_sheet(table, dates, inbreeding, chosen.rows);
  if (evaluation) add_evaluation_to_sheet(sheet_lines, *evaluation, table, chosen.rows);
  herd::ReportSink sheet(sheet_file, console);
  sheet.write(sheet_lines);

  const std::string count_line = certificates_count(chosen);
  const std::string written = written_line(parts);
  // The report already names the written files, so it has to be complete before the commit that
  // puts it in place with them. The same two lines reach the screen after the commit has
  // succeeded.
  herd::ReportSink(report_file, console).write(run_report(chosen, count_line, written));
  std::vector<herd::OutputFile*> outputs{&page_file, &sheet_file, &report_file};
  for (const auto& file : part_files) outputs.push_back(file.get());
  herd::commit_together(outputs);
  // This comes after the commit, so a run that fails earlier leaves the old parts alone. With one
  // part the certificates are in certificados.html and no numbered file belongs to this run, hence
  // 0 and not 1.
  remove_earlier_parts(parts.size() == 1 ? 0 : parts.size(), console);

  console.line(count_line);
  console.line(written);
}

}  // namespace certificados
