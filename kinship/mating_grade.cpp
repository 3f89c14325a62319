/*
 * Picks the grade by the last test that holds: 0.1 passes 0.25 and 0.125, giving "-".
 */
#include "kinship/mating_grade.h"

namespace kinship {

std::string_view mating_grade(float a) {
  std::string_view grade = "     ---   ";
  if (a <= 0.25f) grade = "     --    ";
  if (a <= 0.125f) grade = "     -     ";
  if (a <= 0.0625f) grade = "     +     ";
  if (a <= 0.03125f) grade = "     ++    ";
  if (a == 0.0f) grade = "     +++   ";
  return grade;
}

}  // namespace kinship
