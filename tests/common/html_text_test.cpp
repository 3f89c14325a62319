/*
 * Checks html_escaped on markup, accented letters, control characters and empty text.
 */
#include "common/html_text.h"

#include <gtest/gtest.h>

#include <string>

namespace herd {
namespace {

TEST(HtmlText, MarkupBecomesEntitiesAndControlsTheReplacementCharacter) {
  // The explicit length of 5 keeps the bytes after the NUL, where a plain literal would end.
  const std::pair<std::string, std::string> cases[] = {
      {"ES000000001", "ES000000001"},
      {"<b>A&B \"x\"</b>", "&lt;b&gt;A&amp;B &quot;x&quot;&lt;/b&gt;"},
      {"Año ñ", "Año ñ"},  // UTF-8 letters pass as they are
      {std::string("a\0b\x1F\x7F", 5), "a\uFFFDb\uFFFD\uFFFD"},
      {"", ""},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(html_escaped(text), expected) << text;
}

}  // namespace
}  // namespace herd
