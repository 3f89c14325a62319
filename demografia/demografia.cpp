/*
 * Runs the whole report in a straight line: banner, pedigree loaded and adjusted, one
 * DemographicSummary computed, then that same summary rendered twice, as text lines and as an HTML
 * page. Neither rendering goes back to the pedigree, so the two outputs hold the same figures.
 */
#include "demografia/demografia.h"

#include <string>
#include <string_view>
#include <vector>

#include "common/code_page_text.h"
#include "demografia/demographic_summary.h"
#include "demografia/html_page.h"
#include "common/free_line.h"
#include "common/input_file.h"
#include "common/output_file.h"
#include "common/report_sink.h"
#include "demografia/report.h"
#include "kinship/animal_table.h"

namespace demografia {

namespace {

constexpr std::string_view kBanner[] = {
    "************************************", "*  CONTROL GENEALOGICO CERDALINA   *",
    "*                                  *", "*      ANALISIS DEMOGRAFICO        *",
    "*   ---------------------------    *", "*     (Maximo 5.000 animales)      *",
    "************************************", "             [QUIRVALDOSA (DRUX,10)]",
    "                     (revisado-2010)",
};

}  // namespace

void run(herd::Console& console) {
  for (std::string_view line : kBanner) console.line(herd::FreeLine().text(line));

  herd::InputFile genea("genea.dat");
  herd::OutputFile report_file("demografia.res", herd::OutputFile::Mode::replace_at_end);
  herd::OutputFile page_file("demografia.html", herd::OutputFile::Mode::replace_at_end);
  herd::ReportSink report(report_file, console);
  herd::ReportSink page(page_file, console);
  // The demographic figures take a parent coded after its offspring as
  // unknown everywhere, not only in the relationships.
  kinship::AnimalTable pedigree = kinship::load_animal_table(genea, console);
  // Must come before summarize: count_generations reads a parent's entry while going up the rows
  // and compute_contributions passes weight while going down, so both need every known parent on a
  // lower row.
  pedigree.take_later_parents_as_unknown();
  console.line(herd::FreeLine().text("Número de animales = "_cp).integer(pedigree.animal_count()));

  DemographicSummary summary = summarize(pedigree);
  report.write(report_lines(summary));
  page.write(html_page(summary));
  // Called once both texts are written, so that a failure while computing or writing does not
  // replace just one file.
  herd::commit_together({&report_file, &page_file});
  report.show(summary_lines(summary));
}

}  // namespace demografia
