#include "kinship/mating_grade.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kinship {
namespace {

// An element exactly on a threshold takes the grade of the class below it.
TEST(MatingGrade, ThresholdsAndTheirNeighbours) {
  struct Case {
    float a;
    const char* grade;
  };
  const Case cases[] = {
      {1.0f, "     ---   "},
      {0.5f, "     ---   "},  // full sibs, parent and offspring
      {std::nextafter(0.25f, 1.0f), "     ---   "},
      {0.25f, "     --    "},  // half sibs
      {std::nextafter(0.125f, 1.0f), "     --    "},
      {0.125f, "     -     "},  // first cousins
      {std::nextafter(0.0625f, 1.0f), "     -     "},
      {0.0625f, "     +     "},
      {std::nextafter(0.03125f, 1.0f), "     +     "},
      {0.03125f, "     ++    "},
      {0.015625f, "     ++    "},
      {std::nextafter(0.0f, 1.0f), "     ++    "},
      {0.0f, "     +++   "},  // unrelated
  };
  for (const Case& c : cases) EXPECT_EQ(mating_grade(c.a), c.grade) << c.a;
}

}  // namespace
}  // namespace kinship
