/*
 * Runs a whole evaluation, from the two input files to the three output files. The herd-book and
 * the farrowing records are read and joined, the ratios are asked for, evaluate() works out the
 * figures and summarize() ties them to the animals. The report, the sheet and the page are then
 * all written from that one Evaluation, so they agree with each other. gather_records may add sows
 * to the herd-book, so the pedigree is taken from it only afterwards.
 */
#include "evaluacion/evaluacion.h"

#include <optional>
#include <string_view>

#include "common/code_page_text.h"
#include "common/free_line.h"
#include "common/input_file.h"
#include "common/output_file.h"
#include "common/report_sink.h"
#include "common/spanish_date.h"
#include "evaluacion/evaluation_records.h"
#include "evaluacion/evaluation_sheet_rows.h"
#include "evaluacion/herd_book.h"
#include "evaluacion/html_page.h"
#include "evaluacion/ratio_questions.h"
#include "evaluacion/report.h"
#include "evaluation_sheet/sheet_line.h"
#include "farrowings/farrowing_record.h"

namespace evaluacion {
namespace {

constexpr std::string_view kBanner[] = {
    "************************************", "*  CONTROL GENEALÓGICO CERDALINA   *"_cp,
    "*                                  *", "*       EVALUACIÓN GENÉTICA        *"_cp,
    "*   ---------------------------    *", "*   (lechones destetados, BLUP)    *",
    "************************************",
};

constexpr std::string_view kGenea = "genea.txt";

// A missing genea.txt does not stop the run: the book comes back empty and gather_records fills it
// with the sows of partos.txt. `present` carries the fact on to the summary.
HerdBook read_herd_book(herd::Console& console, bool& present) {
  std::optional<herd::InputFile> genea = herd::optional_input(kGenea);
  present = genea.has_value();
  if (!genea) {
    console.notice(
        "Aviso: no hay genea.txt en la carpeta; las cerdas de partos.txt entran sin padres conocidos y "
        "la evaluación no usa parentescos."_cp);
    return HerdBook();
  }
  return HerdBook::read(*genea);
}

void count_on_screen(herd::Console& console, std::string_view text, std::int64_t count) {
  console.line(herd::FreeLine().text(text).integer(count));
}

}  // namespace

void run(herd::Console& console) {
  console.say(kBanner);
  herd::InputFile partos(farrowings::kFarrowingFile);
  bool genea_present = true;
  HerdBook book = read_herd_book(console, genea_present);
  std::vector<farrowings::FarrowingRecord> read = farrowings::read_farrowings(partos, console, "evaluacion");
  EvaluationRecords records = gather_records(read, book);
  read.clear();
  count_on_screen(console, "Animales de genea.txt =", book.genea_count());
  count_on_screen(console, "Partos de partos.txt =", static_cast<std::int64_t>(records.records.size()));
  count_on_screen(console, "Cerdas =", static_cast<std::int64_t>(records.sows.size()));

  // The three files are opened before the question and the long computation, but nothing takes the
  // place of an earlier result until commit_together at the end.
  herd::OutputFile report_file("evaluacion.res", herd::OutputFile::Mode::replace_at_end);
  herd::OutputFile sheet_file(evaluation_sheet::kSheetFile, herd::OutputFile::Mode::replace_at_end);
  herd::OutputFile page_file("evaluacion.html", herd::OutputFile::Mode::replace_at_end);
  std::optional<GivenRatios> given = ask_ratios(console);

  // book.parents() has to come after gather_records: the records point to animal rows, and those
  // of the added sows exist only from then on.
  EvaluationData data{book.parents(), records.records, static_cast<std::int32_t>(records.sows.size()),
                      static_cast<std::int32_t>(records.groups.size()),
                      static_cast<std::int32_t>(records.parity_classes.size())};
  const EvaluationResult result = evaluate(data, given);
  Evaluation evaluation = summarize(book, records, result, genea_present);
  // No given ratios means that REML was asked for. result.estimated cannot stand in for this,
  // since evaluate() returns before estimating when the phenotypic variance is not positive.
  evaluation.reml_asked = !given.has_value();

  herd::ReportSink report(report_file, console);
  report.write(heading_lines(evaluation));
  report.write(data_lines(evaluation));
  report.write(variance_lines(evaluation));
  report.write(ranking_lines(evaluation, 'M'));
  report.write(ranking_lines(evaluation, 'F'));
  report.write(trend_lines(evaluation));
  write_sheet(sheet_file, evaluation);
  for (const std::string& line : html_page(evaluation, herd::today_in_spanish())) page_file.write_line(line);
  // Comes after the last line of each file, so that the three are replaced as one set; the summary
  // goes to the screen only once this is done.
  herd::commit_together({&report_file, &sheet_file, &page_file});
  report.show(screen_lines(evaluation));
}

}  // namespace evaluacion
