/*
 * Checks that the sum of sows and boars decides whether a plan is accepted, and that a refusal
 * carries the complete Spanish message with its counts.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/code_page_text.h"
#include "common/fatal_error.h"
#include "cubriciones/season_plan.h"
#include "kinship/relationship_block.h"

namespace cubriciones {
namespace {

TEST(ParticipantCount, UpToTheLimitGoesOnBeyondItIsFatalAndSaysWhatToDo) {
  // The two counts add up to exactly the limit, which is still accepted; 8166 and 2014 below make
  // 10180, over the 10000.
  EXPECT_NO_THROW(check_participant_count(kinship::kMostChosenAnimals - 1, 1));
  EXPECT_NO_THROW(check_participant_count(0, 0));
  try {
    check_participant_count(8166, 2014);
    FAIL() << "10180 participants taken";
  } catch (const herd::FatalError& error) {
    EXPECT_EQ(std::string(error.what()),
              "El plan tendría 10180 animales de genea.dat (8166 cerdas y 2014 verracos) y cubriciones planifica como "
              "mucho 10000. Nombre en cubriciones.txt solo las cerdas y los verracos de esta temporada, o dé de baja "
              "en genea.txt los que ya no están; no se escribe ningún fichero."_cp);
  }
}

}  // namespace
}  // namespace cubriciones
