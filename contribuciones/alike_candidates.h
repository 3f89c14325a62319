// Candidates that the problem cannot tell apart: full sibs (both parents
// known and the same), of one group, with the same bound and merit, whose
// rows of H are the same but for their own places. The minimum is unique, so
// their contributions are equal; even_out() makes them equal to the last bit
// (each their mean), which no rounding of the method may then undo.
#pragma once

#include <cstdint>
#include <vector>

#include "contribuciones/contribution_problem.h"

namespace contribuciones {

struct Parentage {
  std::int32_t sire = 0;  // 0: unknown
  std::int32_t dam = 0;
};

// The classes of two or more candidates, each in index order.
std::vector<std::vector<int>> alike_classes(const ContributionProblem& problem, const std::vector<Parentage>& parents);

void even_out(const std::vector<std::vector<int>>& classes, std::vector<double>& c);

}  // namespace contribuciones
