/*
 * Pins both sides of the limit on candidates, boars and sows added together: totals within it
 * pass, and one above it throws a FatalError whose whole text is compared.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/code_page_text.h"
#include "common/fatal_error.h"
#include "contribuciones/season_contributions.h"
#include "kinship/relationship_block.h"

namespace contribuciones {
namespace {

TEST(CandidateCount, UpToTheLimitGoesOnBeyondItIsFatalAndSaysWhatToDo) {
  // The sum is exactly kMostChosenAnimals, so the limit itself is still accepted.
  EXPECT_NO_THROW(check_candidate_count(2000, kinship::kMostChosenAnimals - 2000));
  EXPECT_NO_THROW(check_candidate_count(0, 0));
  try {
    check_candidate_count(2014, 8166);
    // Without this, a call that threw nothing would skip the catch and pass.
    FAIL() << "10180 candidates taken";
  } catch (const herd::FatalError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Hay 10180 candidatos en genea.dat (2014 verracos y 8166 cerdas activos) y contribuciones calcula como "
              "mucho 10000. Ponga 0 camadas en contribuciones.txt a los que no vayan a criar esta temporada, o dé de "
              "baja en genea.txt los que ya no están; no se escribe ningún fichero."_cp);
  }
}

}  // namespace
}  // namespace contribuciones
