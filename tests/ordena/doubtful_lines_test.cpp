/*
 * Checks which lines of a herd list are reported as doubtful, and how the reports are limited when
 * there are many. The first test asks for the reasons of one line and its record at a time; the
 * second passes a run of lines through one DoubtfulLines object, which counts them between calls
 * and writes the remainder when finish is called.
 */
#include "ordena/doubtful_lines.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "common/code_page_text.h"

namespace ordena {
namespace {

// Both parents are "0" and the date is stored as given, possible or not. The values must fit the
// narrow fields: 45/13/1999 does.
ListedAnimal dated(std::int64_t day, std::int64_t month, std::int64_t year, const std::string& tattoo = "ES000000001") {
  ListedAnimal animal;
  animal.names = {pedigree::tattoo_key(tattoo), pedigree::tattoo_key("0"), pedigree::tattoo_key("0")};
  animal.birth_day = static_cast<std::int8_t>(day);
  animal.birth_month = static_cast<std::int8_t>(month);
  animal.birth_year = static_cast<std::int16_t>(year);
  return animal;
}

TEST(DoubtfulLinesTest, EachSlipIsToldAndGoodDatesAreNot) {
  const std::string good = "ES000000001    0              0              29/02/2000  1          F";
  struct Case {
    std::string line;
    ListedAnimal record;
    std::string told;  // a part of the reasons; empty: nothing doubtful
  };
  // Most cases keep the same good line and change only the record, so their reasons must come from
  // the stored date, not from the text. 1900 was not a leap year and 2000 was, hence the two cases
  // of 29 February. The tab takes the place of one blank, so the later columns do not move.
  const Case cases[] = {
      {good, dated(29, 2, 2000), ""},
      {good, dated(31, 12, 1999), ""},
      {good, dated(29, 2, 1900), "29/2/1900 no existe"},
      {good, dated(31, 4, 2001), "31/4/2001 no existe"},
      {good, dated(45, 13, 1999), "45/13/1999 no existe"},
      {good, dated(0, 5, 1999), "0/5/1999 no existe"},
      {good, dated(5, 3, 98), "el año de nacimiento 98 tiene dos cifras"_cp},
      {good, dated(5, 3, 7), "no como 1907 o 2007"},
      {good, dated(5, 3, 0), "está en blanco o es 0"_cp},
      {good, dated(5, 3, 1998), ""},
      {"ES000000001\t" + good.substr(12), dated(5, 3, 1998), "tiene un tabulador"},
      {"", dated(0, 0, 0, ""),
       "la línea está en blanco"_cp},
      {"     ", dated(0, 0, 0, ""),
       "la línea está en blanco"_cp},
  };
  for (const Case& c : cases) {
    std::string reasons = doubtful_line_reasons(c.line, c.record);
    if (c.told.empty()) {
      EXPECT_EQ(reasons, "") << c.line;
    } else {
      // Only a part of the wording is looked for, so a line may have further reasons without
      // failing the case.
      EXPECT_NE(reasons.find(c.told), std::string::npos) << reasons;
    }
  }
}

TEST(DoubtfulLinesTest, TheFirstTwentyAreNamedAndTheRestCounted) {
  std::istringstream keyboard;
  std::ostringstream screen, errors;
  herd::Console console(keyboard, screen, errors);
  DoubtfulLines doubtful("genea.txt");
  for (long line = 1; line <= 25; ++line) doubtful.check("x", line, dated(31, 2, 1999), console);
  doubtful.check("x", 26, dated(1, 2, 1999), console);
  // The count of the rest is known only after the last check, so finish comes before the error
  // text is read.
  doubtful.finish(console);
  std::string told = errors.str();
  EXPECT_NE(told.find("Aviso: genea.txt, línea 20 (tatuaje ES000000001): la fecha"_cp), std::string::npos) << told;
  EXPECT_EQ(told.find("línea 21 "_cp), std::string::npos) << told;
  EXPECT_NE(told.find("Aviso: genea.txt tiene 5 líneas más como las de arriba"_cp), std::string::npos) << told;
  EXPECT_EQ(screen.str(), "");
}

}  // namespace
}  // namespace ordena
