// contribuciones' merits from evaluacion.csv: the EBVs of the candidates the
// sheet has, 0 for the others (counted), nothing when some merit was typed,
// and the lines that say so with the evaluation's date.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>

#include "common/console.h"
#include "common/input_file.h"
#include "contribuciones/candidates.h"
#include "contribuciones/evaluation_merits.h"
#include "evaluation_sheet/sheet_line.h"
#include "kinship/animal_table.h"
#include "tests/support/scratch_folder.h"
#include "common/code_page_text.h"

namespace contribuciones {
namespace {

using evaluation_sheet::SheetRow;

// Boar ES000000001 and sows ES000000002, ES000000003, all active; the sheet
// knows the first two.
struct Herd {
  herd::testing::ScratchFolder folder;
  kinship::AnimalTable table;
  Herd() {
    folder.write("genea.dat",
                 "     1      0      0 2000 1 M ES000000001\r\n     2      0      0 2000 1 F ES000000002\r\n"
                 "     3      1      2 2001 1 F ES000000003\r\n");
    folder.write(
        "evaluacion.csv",
        evaluation_sheet::heading_line() + "\r\n" +
            evaluation_sheet::sheet_line(SheetRow{"ES000000001", "", 'M', "", true, 0, 0.5, 0.4, std::nullopt}) +
            "\r\n" + evaluation_sheet::sheet_line(SheetRow{"ES000000002", "", 'F', "", true, 2, -0.25, 0.6, 0.1}) +
            "\r\n");
    std::istringstream keyboard;
    std::ostringstream screen, errors;
    herd::Console console(keyboard, screen, errors);
    herd::InputFile genea("genea.dat");
    table = kinship::load_animal_table(genea, console);
  }
};

TEST(SheetAsMeritsTest, TheCandidatesTakeTheirEbvsAndTheMissingOnesAreCounted) {
  Herd herd;
  const std::chrono::sys_seconds written{std::chrono::sys_days{std::chrono::year{2026} / 12 / 24} +
                                         std::chrono::hours{12}};
  std::filesystem::last_write_time("evaluacion.csv", std::chrono::file_clock::from_sys(written));
  Candidates candidates = all_candidates(herd.table);
  std::optional<EvaluationMerits> merits = take_evaluation_merits(candidates, herd.table);
  ASSERT_TRUE(merits.has_value());
  ASSERT_EQ(candidates.boars.size(), 1u);
  ASSERT_EQ(candidates.sows.size(), 2u);
  EXPECT_EQ(candidates.boars[0].merit, 0.5);
  EXPECT_EQ(candidates.sows[0].merit, -0.25);
  EXPECT_EQ(candidates.sows[1].merit, 0.0);
  EXPECT_EQ(merits->candidates, 3);
  EXPECT_EQ(merits->without_value, 1);
  const std::vector<std::string> lines = evaluation_merit_lines(*merits);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], " 1 de 3 candidatos no están en evaluacion.csv: su mérito es 0."_cp);
  // The day of the file in local time: noon UTC is that day in the zones of Spain.
  EXPECT_NE(lines[0].find("evaluación del 24/12/2026."_cp), std::string::npos) << lines[0];
}

TEST(SheetAsMeritsTest, TypedMeritsOrNoSheetLeaveTheCandidatesAsTheyWere) {
  Herd herd;
  Candidates candidates = all_candidates(herd.table);
  candidates.sows[1].merit = 2.0;
  EXPECT_FALSE(take_evaluation_merits(candidates, herd.table).has_value());
  EXPECT_EQ(candidates.boars[0].merit, 0.0);

  std::filesystem::remove("evaluacion.csv");
  Candidates plain = all_candidates(herd.table);
  EXPECT_FALSE(take_evaluation_merits(plain, herd.table).has_value());
}

}  // namespace
}  // namespace contribuciones
