/*
 * Checks the blanks that FreeLine puts between chained items: one opens the line, one separates a
 * number from its neighbour, and none goes between two texts.
 */
#include "common/free_line.h"

#include <gtest/gtest.h>

namespace herd {
namespace {

TEST(FreeLine, BlanksAroundNumbers) {
  EXPECT_EQ(FreeLine().text("No. ANIMALES LEIDOS").integer(25).str(), " No. ANIMALES LEIDOS 25");
  EXPECT_EQ(FreeLine().text("Animal ").text("ES123456789").str(), " Animal ES123456789");
  // Four blanks follow the 5: one after the number, two from the text, one before 1998.
  EXPECT_EQ(FreeLine().integer(5).text("  ").integer(1998).text("  ").integer(1997).text("ERROR").str(),
            " 5    1998    1997 ERROR");
  EXPECT_EQ(FreeLine().text(" ").str(), "  ");
  EXPECT_EQ(FreeLine().text("ab ").str(), " ab ");
  EXPECT_EQ(FreeLine().integer(-3).str(), " -3");
  EXPECT_EQ(FreeLine().text("Media destetados cerdas activas  ").real(8.5f).str(),
            " Media destetados cerdas activas   8.50000000");
  EXPECT_EQ(FreeLine().integer(1).integer(2).real(0.5f).str(), " 1 2 0.500000000");
  EXPECT_EQ(FreeLine().str(), " ");
}

}  // namespace
}  // namespace herd
