/*
 * Checks the dialogue that asks for heritability and the permanent environment's share, from the
 * reading of one typed number to the whole exchange. typed_ratio judges the form of a reply;
 * ask_ratios also judges whether the value can be used, and repeats the question if not. The
 * dialogues run on string streams in place of keyboard and screen.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "common/console.h"
#include "common/fatal_error.h"
#include "evaluacion/ratio_questions.h"

namespace evaluacion {
namespace {

TEST(TypedRatioTest, ADecimalPointOrCommaReads) {
  struct Case {
    const char* reply;
    double value;  // -1: does not read
  } cases[] = {{"0,35", 0.35}, {"0.35", 0.35}, {" .4 ", 0.4}, {"1", 1.0},   {"0", 0.0},   {"3,", 3.0},     {"", -1},
               {",", -1},      {"0,3,5", -1},  {"0.3.", -1},  {"-0,1", -1}, {"1e-1", -1}, {"0,3 0,1", -1}, {"abc", -1}};
  // -1 can stand for no value because a reply with a minus sign does not read. 3 reads: the range
  // is not checked here.
  for (const Case& c : cases) EXPECT_EQ(typed_ratio(c.reply).value_or(-1), c.value) << c.reply;
}

struct Dialogue {
  std::istringstream keyboard;
  std::ostringstream screen, errors;
  // Declared after the streams it is built on, since members are initialised in order of
  // declaration.
  herd::Console console{keyboard, screen, errors};
  explicit Dialogue(const std::string& keys) : keyboard(keys) {}
};

TEST(AskRatiosTest, IntroAloneAtTheFirstQuestionIsRemlAndNothingMoreIsAsked) {
  Dialogue d("\n0,5\n");
  EXPECT_FALSE(ask_ratios(d.console).has_value());
  EXPECT_EQ(d.screen.str(), " Heredabilidad (Intro: estimarla por REML) ?\n");
}

TEST(AskRatiosTest, IntroAtTheSecondIsNoPermanentEnvironment) {
  Dialogue d("0,25\n\n");
  std::optional<GivenRatios> given = ask_ratios(d.console);
  ASSERT_TRUE(given.has_value());
  EXPECT_EQ(given->heritability, 0.25);
  EXPECT_EQ(given->permanent_share, 0.0);
}

TEST(AskRatiosTest, RepliesThatDoNotReadOrDoNotFitAreAskedAgain) {
  // 1 and "x" for h²; then c² 0,8 does not fit beside h² 0,3; 0.1 does.
  Dialogue d("1\nx\n0,3\n0,8\n0.1\n");
  // 0.3 + 0.8 is over 1, while 0.3 + 0.1 leaves 0.6 for the residual.
  std::optional<GivenRatios> given = ask_ratios(d.console);
  ASSERT_TRUE(given.has_value());
  EXPECT_EQ(given->heritability, 0.3);
  EXPECT_EQ(given->permanent_share, 0.1);
  const std::string screen = d.screen.str();
  std::size_t asked = 0;
  for (std::size_t at = screen.find("Heredabilidad"); at != std::string::npos;
       at = screen.find("Heredabilidad", at + 1)) {
    ++asked;
  }
  // Asked for 1, x and 0,3. The share that did not fit repeats the second question alone.
  EXPECT_EQ(asked, 3u) << screen;
}

TEST(AskRatiosTest, EndOfInputAtEitherQuestionIsFatal) {
  // Input ends at the first question, at the second, and when the first is repeated.
  for (const char* keys : {"", "0,3\n", "x\n"}) {
    Dialogue d(keys);
    EXPECT_THROW(ask_ratios(d.console), herd::FatalError) << keys;
  }
}

}  // namespace
}  // namespace evaluacion
