// The individual increase in inbreeding of an animal: its F spread over the
// generations of its known pedigree.
#pragma once

#include <optional>

namespace demografia {

// 1 - (1 - F)^(1 / (t - 1)), for an animal with F and equivalent generations
// t; defined only when t > 1.
std::optional<double> individual_increase(double inbreeding, double equivalent_generations);

}  // namespace demografia
