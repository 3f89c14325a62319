/*
 * Carries one planning run from input files to committed reports. The animal table is loaded
 * first, since the participants, the plan and both reports all draw on it. The participants come
 * from the list when there is one and otherwise from the active animals; their counts are checked
 * before the search takes them over. Both reports are written in full before they are committed
 * together, and the summary comes last.
 */
#include "cubriciones/cubriciones.h"

#include <optional>
#include <string>
#include <string_view>

#include "common/code_page_text.h"
#include "kinship/animal_table.h"
#include "common/free_line.h"
#include "common/input_file.h"
#include "common/output_file.h"
#include "common/report_sink.h"
#include "cubriciones/participants.h"
#include "cubriciones/plan_report.h"
#include "cubriciones/season_plan.h"

namespace cubriciones {

namespace {

constexpr std::string_view kBanner[] = {
    "************************************", "*  CONTROL GENEALOGICO CERDALINA   *",
    "*                                  *", "*       PLAN DE CUBRICIONES        *",
    "*   ---------------------------    *", "*     (Maximo 5.000 animales)      *",
    "************************************", "             [QUIRVALDOSA (DRUX,10)]",
    "                     (revisado-2010)",
};

}  // namespace

void run(herd::Console& console) {
  console.say(kBanner);

  herd::InputFile genea("genea.dat");
  const kinship::AnimalTable table = kinship::load_animal_table(genea, console);
  // The list is optional: an empty result here selects all_active() below instead of stopping the
  // run.
  std::optional<herd::InputFile> list = herd::optional_input(kListFileName);
  herd::OutputFile report("cubriciones.res", herd::OutputFile::Mode::replace_at_end);
  herd::OutputFile spreadsheet("cubriciones.csv", herd::OutputFile::Mode::replace_at_end);
  console.line(herd::FreeLine().text("Número de animales = "_cp).integer(table.animal_count()));

  Participants participants = list ? listed(table, *list, console) : all_active(table);
  for (const UnusedLine& unused : participants.unused) console.line(unused_notice(unused));
  if (participants.every_sow || participants.every_boar) console.line(who_takes_part(participants));
  // Counted here because the participants are moved into plan_season() below and must not be read
  // after that; the reports work from the plan.
  const auto sows = static_cast<long long>(participants.sows.size());
  const auto boars = static_cast<long long>(participants.boars.size());
  check_participant_count(sows, boars);
  console.line(herd::FreeLine()
                   .text("Buscando el mejor plan para")
                   .integer(sows)
                   .text(sows == 1 ? "cerda y" : "cerdas y")
                   .integer(boars)
                   .text(boars == 1 ? "verraco..." : "verracos..."));
  // Sends the message out before the search starts, so that it is not held back while the plan is
  // being worked out.
  console.flush();

  const SeasonPlan plan = plan_season(std::move(participants), table);

  herd::ReportSink res(report, console);
  res.write(report_lines(plan, table));
  herd::ReportSink csv(spreadsheet, console);
  csv.write(csv_lines(plan, table));
  // Comes after both write() calls, so an error thrown while either report is being made leaves
  // before any commit.
  herd::commit_together({&report, &spreadsheet});
  res.show(summary_lines(plan));
}

}  // namespace cubriciones
