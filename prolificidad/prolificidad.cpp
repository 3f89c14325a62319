/*
 * Runs the whole evaluation: reads the farrowings, ranks the sows, then ranks the boars from the
 * same records, and writes each section to the report as it is ready. The order of calls matters:
 * means come before the population figures, these before the indexes, the indexes before the
 * ranking, and the ranking before the rows, which are written in vector order.
 */
#include "prolificidad/prolificidad.h"

#include <string_view>

#include "prolificidad/boar_index.h"
#include "farrowings/farrowing_record.h"
#include "common/free_line.h"
#include "common/input_file.h"
#include "common/output_file.h"
#include "common/report_sink.h"
#include "prolificidad/ranking.h"
#include "prolificidad/report.h"
#include "prolificidad/sow_index.h"
#include "prolificidad/sow_table.h"
#include "prolificidad/whole_sows.h"
#include "common/record_limit.h"

namespace prolificidad {

namespace {

constexpr std::string_view kBanner[] = {
    "************************************", "*  CONTROL PROLIFICIDAD CERDALINA  *",
    "*                                  *", "*   ---------------------------    *",
    "*     (Maximo 5.000 partos)        *", "************************************",
    "             [QUIRVALDOSA (DRUX,10)]",
};

// The farrowings evaluated: all of them up to the record limit; past it,
// whole sows, with one notice.
std::vector<farrowings::FarrowingRecord> farrowings_evaluated(herd::InputFile& partos, herd::Console& console) {
  std::vector<farrowings::FarrowingRecord> records = farrowings::read_farrowings(partos, console, "prolificidad");
  const auto room = static_cast<std::size_t>(herd::kMaxRecords);
  // A file of exactly the limit is used as it stands, without a notice.
  if (records.size() <= room) return records;
  KeptFarrowings kept = keep_whole_sows(std::move(records), room);
  console.notice(whole_sows_notice(kept, room));
  // A member of a local variable is not moved implicitly on return; without std::move the whole
  // vector would be copied.
  return std::move(kept.records);
}

void show_mean(herd::Console& console, std::string_view text, float mean) {
  console.line(herd::FreeLine().text(text).real(mean));
}

}  // namespace

void run(herd::Console& console) {
  console.say(kBanner);
  herd::InputFile partos(farrowings::kFarrowingFile);
  herd::OutputFile infopar(kReportFile, herd::OutputFile::Mode::replace_at_end);
  herd::ReportSink report(infopar, console);
  std::vector<farrowings::FarrowingRecord> records = farrowings_evaluated(partos, console);

  std::vector<Sow> sows = gather_sows(records);
  compute_sow_means(sows);
  SowPopulation sow_figures = sow_population(sows);
  show_mean(console, "Media destetados cerdas activas  ", sow_figures.shown_mean());
  // Takes the unrounded mean, not the one shown. With no active sow that mean is 0/0, and
  // rank_by_index has its own path for indexes that are not numbers.
  compute_sow_indexes(sows, sow_figures.media);
  rank_by_index(sows);
  report.write(sow_section_lines(sow_figures, sows));
  report.write(boar_heading_lines());

  // The sow mean covers active sows only, but the boar steps do not look at the status, so
  // farrowings of inactive daughters count here.
  std::vector<Boar> boars = collect_sires(records);
  BoarPopulation boar_figures = evaluate_daughters(boars, records);
  show_mean(console, "Media destetados total cerdas padre conocido ", boar_figures.shown_mean());
  compute_boar_indexes(boars, boar_figures.media);
  rank_by_index(boars);
  report.write(boar_row_lines(boars));
  // Must stay last: an exception thrown earlier skips it, and the report is replaced only at the
  // normal end.
  infopar.commit();
}

}  // namespace prolificidad
