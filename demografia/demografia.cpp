#include "demografia.h"

#include <string>
#include <string_view>
#include <vector>

#include "demographic_summary.h"
#include "free_line.h"
#include "input_file.h"
#include "output_file.h"
#include "pedigree.h"
#include "report.h"

namespace demografia {

namespace {

constexpr std::string_view kBanner[] = {
    "************************************",
    "*  CONTROL GENEALOGICO CERDALINA   *",
    "*                                  *",
    "*      ANALISIS DEMOGRAFICO        *",
    "*   ---------------------------    *",
    "*     (Maximo 5.000 animales)      *",
    "************************************",
    "             [QUIRVALDOSA (DRUX,10)]",
    "                     (revisado-2010)",
};

}  // namespace

void run(herd::Console& console) {
  for (std::string_view line : kBanner) console.line(herd::FreeLine().text(line));

  herd::InputFile genea("genea.dat");
  herd::OutputFile report("demografia.res", herd::OutputFile::Mode::replace_at_end);
  Pedigree pedigree = load_pedigree(genea, console);
  console.line(herd::FreeLine().text("Numero de animales = ").integer(pedigree.animal_count()));

  DemographicSummary summary = summarize(pedigree);
  for (const std::string& line : report_lines(summary)) report.write_line(line);
  report.commit();
  for (const std::string& line : summary_lines(summary)) console.line(line);
}

}  // namespace demografia
