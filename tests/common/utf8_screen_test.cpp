#include "common/utf8_screen.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

#include "common/code_page_text.h"

namespace herd {
namespace {

// Expected values from the Windows-1252 table and the UTF-8 encoding rules.
TEST(Utf8Screen, Windows1252BytesBecomeTheirUtf8) {
  const std::pair<std::string, std::string> cases[] = {
      {"Medios por a\xF1o", "Medios por a\xC3\xB1o"},
      {"poblaci\xF3n \xD3", "poblaci\xC3\xB3n \xC3\x93"},
      {"\x80 \x9F \xA0 \xFF", "\xE2\x82\xAC \xC5\xB8 \xC2\xA0 \xC3\xBF"},
      {"\x81\x8D\x8F\x90\x9D", std::string(5, '?')},  // no character: replaced below
      {"plain\r\n\t\x7F", "plain\r\n\t\x7F"},
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  std::string replacement = "\xEF\xBF\xBD";
  for (auto [text, expected] : cases) {
    if (expected == std::string(5, '?')) expected = replacement + replacement + replacement + replacement + replacement;
    EXPECT_EQ(windows_1252_to_utf8(text), expected) << ::testing::PrintToString(text);
  }
}

TEST(Utf8Screen, ConvertsWhatPassesThroughAndFlushesOnDemand) {
  std::stringbuf terminal;
  Utf8Screen screen(&terminal);
  std::ostream out(&screen);
  out << "a\xF1o";
  EXPECT_EQ(terminal.str(), "");  // kept until a flush
  out << std::flush;
  EXPECT_EQ(terminal.str(), "a\xC3\xB1o");
  std::string many(10000, '\xE9');  // more than the buffer holds
  out << many << std::flush;
  EXPECT_EQ(terminal.str().size(), 4 + 2 * many.size());
  EXPECT_EQ(terminal.str().substr(terminal.str().size() - 2), "\xC3\xA9");
}

// A folder's name on Linux is UTF-8: it is turned into the programs' bytes
// once, so that the screen's conversion gives it back as it was.
TEST(Utf8Screen, Utf8NamesBecomeWindows1252AndBackAsTheyWere) {
  for (int value = 0; value < 256; ++value) {
    std::string byte(1, static_cast<char>(value));
    std::string utf8 = windows_1252_to_utf8(byte);
    if (utf8 == "\xEF\xBF\xBD") continue;  // the five bytes Windows-1252 leaves undefined
    EXPECT_EQ(utf8_to_windows_1252(utf8), byte) << value;
  }
  const std::pair<std::string, std::string> cases[] = {
      {"Campaña 2025 (José)", "Campaña 2025 (José)"_cp},
      {"€ y ł", "€ y ?"_cp},     // the euro sign; a letter 1252 has not
      {"a\xF1o", "a\xF1o"},      // not UTF-8: as it is
      {"\xC3", "\xC3"},          // cut in the middle of a letter
      {"\xC0\xAF", "\xC0\xAF"},  // an overlong form
      {"🐖", "?"},                // beyond the first plane
  };
  for (const auto& [utf8, expected] : cases) EXPECT_EQ(utf8_to_windows_1252(utf8), expected) << utf8;
}

}  // namespace
}  // namespace herd
