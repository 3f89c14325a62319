// The season's questions read what staff type, and ask again otherwise; the
// report's numbers are never asterisks, with one decimal sign.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <sstream>
#include <string>

#include "common/console.h"
#include "common/fatal_error.h"
#include "contribuciones/contribution_report.h"
#include "contribuciones/season_dialogue.h"

namespace contribuciones {
namespace {

// A point counts only as a thousands separator, with exactly three digits after it: "1.082" is
// 1082 litters, while "1.5" and "1.0822" do not read. A comma is refused, since litters are whole.
TEST(SeasonDialogue, LittersAsStaffTypeThem) {
  const struct {
    const char* reply;
    std::optional<long long> litters;
  } cases[] = {
      {"280", 280},
      {" 280 ", 280},
      {"280 camadas", 280},
      {"280camadas", 280},
      {"1 camada", 1},
      {"280 CAMADAS", 280},
      {"1.082", 1082},
      {"12.500.000", 12500000},
      {"\t7\t", 7},
      {"1,5", std::nullopt},
      {"1.5", std::nullopt},
      {"1.0822", std::nullopt},
      {".082", std::nullopt},
      {"1..082", std::nullopt},
      {"camadas", std::nullopt},
      {"dos", std::nullopt},
      {"-3", std::nullopt},
      {"280 cerdas", std::nullopt},
      {"9999999999999", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(typed_litters(c.reply), c.litters) << '"' << c.reply << '"';
}

// Here the point is a decimal sign like the comma, so "1.082" gives 1.082, where the litters
// question reads 1082. The value stays in percent, not yet a fraction.
TEST(SeasonDialogue, PercentsAsStaffTypeThem) {
  const struct {
    const char* reply;
    std::optional<double> percent;
  } cases[] = {
      {"1", 1.0},
      {"1 %", 1.0},
      {"1%", 1.0},
      {" 0,5 % ", 0.5},
      {"0.5", 0.5},
      {"1.082", 1.082},
      {",5", 0.5},
      {"%", std::nullopt},
      {"1 %%", std::nullopt},
      {"1,5,0", std::nullopt},
      {"uno", std::nullopt},
      {"-1", std::nullopt},
      {"% 1", std::nullopt},
      {".", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(typed_percent(c.reply), c.percent) << '"' << c.reply << '"';
}

// The streams cannot be copied, so the console works on these very objects; they stand before it
// to be constructed first and destroyed last.
struct Dialogue {
  explicit Dialogue(const std::string& keys) : keyboard(keys), console(keyboard, screen, errors) {}
  std::istringstream keyboard;
  std::ostringstream screen, errors;
  herd::Console console;
};

TEST(SeasonDialogue, AReplyThatDoesNotReadIsAskedAgain) {
  // Four replies are refused before 280 is taken, the 0 among them. The 200 sevens are answered
  // with a fixed text.
  Dialogue d("dos\n1,5\n" + std::string(200, '7') + "\n0\n280 camadas\n");
  EXPECT_EQ(ask_litters(d.console, 300, 400), 280);
  const std::string screen = d.screen.str();
  EXPECT_NE(screen.find("No se lee \"dos\""), std::string::npos) << screen;
  EXPECT_NE(screen.find("No se lee \"1,5\""), std::string::npos) << screen;
  EXPECT_NE(screen.find("(una respuesta demasiado larga)"), std::string::npos) << screen;
  // 100 reads as a number but is out of range; "1 %" comes back as the fraction 0.01.
  Dialogue rate("uno\n100\n1 %\n");
  EXPECT_DOUBLE_EQ(ask_rate(rate.console), 0.01);
  EXPECT_NE(rate.screen.str().find("menor que 100"), std::string::npos);
}

TEST(SeasonDialogue, TheEndOfTheInputIsFatal) {
  // With no reply left after the bad one, asking again must end in the exception, not in an
  // endless loop.
  Dialogue d("dos\n");
  EXPECT_THROW(ask_litters(d.console, 2, 2), herd::FatalError);
  Dialogue rate("");
  EXPECT_THROW(ask_rate(rate.console), herd::FatalError);
}

TEST(ReportNumbers, EveryNumberWithADecimalCommaAndNoAsterisks) {
  EXPECT_EQ(decimal(0.125, 8), "0,12500000");
  // What rounds to zero loses its minus; -0.0000006 rounds to a last digit of 1 and keeps it.
  EXPECT_EQ(decimal(-1e-17, 6), "0,000000");
  EXPECT_EQ(decimal(-0.0000006, 6), "-0,000001");
  EXPECT_EQ(decimal(999999999999999.5, 4), "999999999999999,5000");
  EXPECT_EQ(decimal(-1e15, 4), "-1000000000000000,0000");
  // 309 whole digits, the comma and 4 decimals make 314 characters.
  EXPECT_EQ(decimal(std::numeric_limits<double>::max(), 4).size(), 314u);
  EXPECT_EQ(percent(0.01), "1,00");
  EXPECT_EQ(percent(0.005), "0,50");
  // Two decimals are the least shown; a third appears when the rate needs it.
  EXPECT_EQ(percent(0.01082), "1,082");
  EXPECT_EQ(scientific(1.499e-15), "1,499E-15");
  EXPECT_EQ(scientific(0.0), "0,000E+00");
  // Rounding 9.9996 to three decimals carries to 10, so the exponent goes up by one.
  EXPECT_EQ(scientific(9.9996), "1,000E+01");
}

}  // namespace
}  // namespace contribuciones
