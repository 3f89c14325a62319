/*
 * Drives a run from input files to committed outputs: it loads the animals, picks the candidates,
 * asks for the season's figures, has the plan computed and writes its lines. The earlier mating
 * list is read into memory before the outputs are opened, because the plan's list takes the same
 * name. Outputs are filled only after the plan exists and are committed in a single call. Without
 * boars or without sows the mating list and its kept copy are dropped, but the report and the
 * spreadsheet are still written.
 */
#include "contribuciones/contribuciones.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/code_page_text.h"
#include "common/file_names.h"
#include "common/free_line.h"
#include "common/input_file.h"
#include "common/output_file.h"
#include "common/report_sink.h"
#include "contribuciones/candidates.h"
#include "contribuciones/contribution_report.h"
#include "contribuciones/evaluation_merits.h"
#include "contribuciones/season_contributions.h"
#include "contribuciones/season_dialogue.h"
#include "kinship/animal_table.h"
#include "kinship/relationship_matrix.h"
#include "lists/mating_list.h"
#include "lists/unused_line.h"

namespace contribuciones {

namespace {

constexpr std::string_view kBanner[] = {
    "************************************", "*  CONTROL GENEALÓGICO CERDALINA   *"_cp,
    "*                                  *", "*  CONTRIBUCIONES DE LA TEMPORADA  *",
    "*   ---------------------------    *", "*     (Máximo 5.000 animales)      *"_cp,
    "************************************", "             [QUIRVALDOSA (DRUX,10)]",
    "                     (revisado-2010)",
};

inline constexpr const char* kMatingList = lists::kMatingListName;
inline constexpr const char* kEarlierMatingList = "cubriciones_anterior.txt";

// The bytes of the cubriciones.txt the folder holds, if any.
std::optional<std::string> earlier_mating_list() {
  const std::string name = herd::resolve_file_name(kMatingList);
  std::error_code error;
  // With the error_code overload a failed lookup returns false instead of throwing, so it counts
  // as no earlier list.
  if (!std::filesystem::is_regular_file(name, error)) return std::nullopt;
  std::ifstream in(name, std::ios::binary);
  if (!in) return std::nullopt;
  // An empty file gives an empty string, not nullopt, so run() still treats it as an earlier list
  // and keeps a copy.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Why the run leaves cubriciones.txt alone.
std::string no_plan_for_the_mating_program(bool earlier_list) {
  return earlier_list ? "Sin plan no hay lista para cubriciones: cubriciones.txt se queda como estaba."
                      : "Sin plan no hay lista para cubriciones: no se escribe cubriciones.txt.";
}

// The screen line for a cubriciones.txt made or edited by hand that the plan's
// list replaced.
std::string hand_made_list_replaced() {
  return herd::free_text(std::string(kMatingList) +
                         " no era la lista de un plan (estaba hecha o cambiada a mano): queda en " +
                         kEarlierMatingList + " y la sustituye la de este plan.");
}

void write_all(herd::OutputFile& file, herd::Console& console, const std::vector<std::string>& lines) {
  herd::ReportSink sink(file, console);
  sink.write(lines);
}

}  // namespace

void run(herd::Console& console) {
  console.say(kBanner);

  herd::InputFile genea("genea.dat");
  const kinship::AnimalTable table = kinship::load_animal_table(genea, console);
  std::optional<herd::InputFile> list = herd::optional_input(kListFileName);
  const std::optional<std::string> earlier = earlier_mating_list();
  herd::OutputFile report("contribuciones.res", herd::OutputFile::Mode::replace_at_end);
  herd::OutputFile spreadsheet("contribuciones.csv", herd::OutputFile::Mode::replace_at_end);
  // Optional so that the branch without a plan can drop it before the commit; in_place builds it
  // inside the optional from the name and mode.
  std::optional<herd::OutputFile> mating_list(std::in_place, kMatingList, herd::OutputFile::Mode::replace_at_end);
  std::optional<herd::OutputFile> kept;
  if (earlier) kept.emplace(kEarlierMatingList, herd::OutputFile::Mode::replace_at_end);
  console.line(herd::FreeLine().text("Número de animales = "_cp).integer(table.animal_count()));

  Candidates candidates = list ? listed_candidates(table, *list, console) : all_candidates(table);
  for (const UnusedLine& unused : candidates.unused) console.line(lists::unused_notice(kListFileName, unused));
  const std::optional<EvaluationMerits> ebvs = take_evaluation_merits(candidates, table);
  if (ebvs) {
    for (const std::string& line : evaluation_merit_lines(*ebvs)) console.line(line);
  }
  const auto boars = static_cast<long long>(candidates.boars.size());
  const auto sows = static_cast<long long>(candidates.sows.size());
  console.line(herd::FreeLine().text("Candidatos:").integer(boars).text("verracos y").integer(sows).text("cerdas"));
  check_candidate_count(boars, sows);

  SeasonChoice choice;
  if (boars > 0 && sows > 0) {
    const long long most = most_litters(candidates);
    // The proposed figure is one litter per sow, cut to what the bounds allow: 40 sows with most =
    // 30 give 30. A negative most means no limit and leaves 40.
    choice.litters = ask_litters(console, most < 0 ? sows : std::min(sows, most), most);
    if (candidates.with_merits()) choice.rate = ask_rate(console);
    console.line(herd::FreeLine().text("Calculando las contribuciones de").integer(boars + sows).text("candidatos..."));
  } else {
    console.say(boars == 0 ? "No hay verracos candidatos: no hay plan." : "No hay cerdas candidatas: no hay plan.");
    console.say(no_plan_for_the_mating_program(earlier.has_value()));
    mating_list.reset();  // nothing of the plan's list: an earlier one stays as it was
    kept.reset();
  }
  console.flush();

  // The candidates are moved in, so from here on they must be read through season. This also runs
  // without boars or sows, with choice left at its defaults.
  const SeasonContributions season = plan_contributions(std::move(candidates), table, choice);

  if (ebvs) write_all(report, console, evaluation_merit_lines(*ebvs));
  write_all(report, console, report_lines(season, table));
  write_all(spreadsheet, console, csv_lines(season, table));
  // Holds plain pointers to this function's own files, so those must outlive the commit. The two
  // mating lists join only if they were not reset above.
  std::vector<herd::OutputFile*> outputs = {&report, &spreadsheet};
  if (kept) {
    // The bytes go out as they were read in binary, so the copy keeps the old list's line ends and
    // encoding.
    kept->write_bytes(*earlier);
    outputs.push_back(&*kept);
  }
  if (mating_list) {
    write_all(*mating_list, console, mating_list_lines(season, table));
    outputs.push_back(&*mating_list);
  }
  // Must follow the last write: whatever is missing from a file by now would be missing from the
  // replaced one.
  herd::commit_together(outputs);
  // Told only after the commit, when the replacement has happened, and only if the old list did
  // not come from a plan; one plan's list replacing another's passes without a word.
  if (mating_list && earlier && !lists::written_by_the_plan(*earlier)) console.line(hand_made_list_replaced());
  // The goal goes to the screen here only when the rate asked for could not be met, since the plan
  // then answers a different question from the one put.
  if (season.planned && season.rate && !season.reachable) console.line(goal_line(season));
  herd::ReportSink screen(report, console);
  screen.show(screen_lines(season));
}

}  // namespace contribuciones
