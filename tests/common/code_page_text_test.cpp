#include "common/code_page_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "common/utf8_screen.h"

namespace herd {
namespace {

// Every letter the staff's guide and the programs use, written as it reads,
// against its byte in the Windows-1252 table (the table published for the
// code page, not the converter's own).
TEST(CodePageText, EveryLetterOfTheGuideIsItsWindows1252Byte) {
  const std::pair<std::string_view, std::string_view> letters[] = {
      {"á"_cp, "\xE1"}, {"é"_cp, "\xE9"}, {"í"_cp, "\xED"}, {"ó"_cp, "\xF3"}, {"ú"_cp, "\xFA"}, {"Á"_cp, "\xC1"},
      {"É"_cp, "\xC9"}, {"Í"_cp, "\xCD"}, {"Ó"_cp, "\xD3"}, {"Ú"_cp, "\xDA"}, {"ñ"_cp, "\xF1"}, {"Ñ"_cp, "\xD1"},
      {"ü"_cp, "\xFC"}, {"Ü"_cp, "\xDC"}, {"¿"_cp, "\xBF"}, {"¡"_cp, "\xA1"}, {"º"_cp, "\xBA"}, {"ª"_cp, "\xAA"},
      {"×"_cp, "\xD7"}, {"÷"_cp, "\xF7"}, {"–"_cp, "\x96"}, {"—"_cp, "\x97"}, {"€"_cp, "\x80"}, {"“"_cp, "\x93"},
      {"”"_cp, "\x94"}, {"«"_cp, "\xAB"}, {"»"_cp, "\xBB"}, {"·"_cp, "\xB7"}, {"ç"_cp, "\xE7"}, {"Ç"_cp, "\xC7"},
  };
  for (auto [converted, byte] : letters) {
    EXPECT_EQ(converted, byte) << windows_1252_to_utf8(std::string(byte));
  }
}

TEST(CodePageText, WholeMessagesKeepTheirAsciiAndJoinAdjacentLiterals) {
  EXPECT_EQ(std::string_view("Número de animales = "_cp), "N\xFAmero de animales = ");
  EXPECT_EQ(std::string_view("la guía "_cp
                             "(guia.md), \"línea\"\r\n"),
            "la gu\xED"
            "a (guia.md), \"l\xED"
            "nea\"\r\n");
  EXPECT_EQ(std::string_view(""_cp), "");
  constexpr std::string_view heading = "AÑO"_cp;
  static_assert(heading.size() == 3 && heading[1] == '\xD1');
}

// The screen's converter turns each byte back into the letter it came from:
// the two tables of the code page agree.
TEST(CodePageText, TheScreenShowsTheLetterThatWasWritten) {
  EXPECT_EQ(windows_1252_to_utf8("Año, Demografía, MENÚ — «sí» €"_cp), "Año, Demografía, MENÚ — «sí» €");
}

}  // namespace
}  // namespace herd
