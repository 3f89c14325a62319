// The two charts of evaluacion.html, in inline SVG (no script, no outside
// file): the genetic trend, mean EBV by birth year as a line with a point a
// year; and the spread of the EBVs, a histogram of the animals by EBV class.
// Both have a value axis that takes in zero and the negative values, and
// every mark has the class "marca" (a test counts them). Texts are UTF-8.
#pragma once

#include <string>
#include <vector>

#include "evaluacion/evaluation_summary.h"

namespace evaluacion {

std::string trend_chart(const std::vector<YearMean>& trend);
// `values`: the EBVs shown (every animal of genea.txt and every added sow).
std::string spread_chart(const std::vector<double>& values);

// The bars of the spread: `classes` classes of equal width from the lowest
// value to the highest, each with its lower bound and its animals.
struct SpreadClass {
  double from = 0;
  double to = 0;
  int animals = 0;
};
std::vector<SpreadClass> spread_classes(const std::vector<double>& values, int classes);

}  // namespace evaluacion
