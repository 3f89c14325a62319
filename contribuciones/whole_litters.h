// The plan in whole litters: within each group the real litters
// r_i = 2K c_i, first quantised to 1e-9 of a litter (so that equal real
// values are equal), are cut to their whole part, and the litters still
// missing from K go one each by largest remainder, equal remainders to the
// lower index (the lower code), never past a candidate's bound.
#pragma once

#include <vector>

#include "contribuciones/contribution_problem.h"

namespace contribuciones {

std::vector<long long> whole_litters(const ContributionProblem& problem, const std::vector<double>& c);

}  // namespace contribuciones
