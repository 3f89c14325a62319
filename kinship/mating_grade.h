// The grade of a mating, from the relationship element a of the pair: tests
// against 0.25, 0.125, 0.0625 and 0.03125 (each "less than or equal") and 0,
// each test that holds replacing the grade set before it.
#pragma once

#include <string_view>

namespace kinship {

inline constexpr int kGradeWidth = 11;

// One of "     ---   ", "     --    ", "     -     ", "     +     ",
// "     ++    ", "     +++   ".
std::string_view mating_grade(float a);

}  // namespace kinship
