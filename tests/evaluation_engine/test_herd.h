// Small herds for the engine's tests, made from a seed: founders, then
// generations whose parents are drawn from every earlier animal (so some are
// inbred), each sow of a later generation with one to four farrowings in
// random groups, the parity class following her litters; the number weaned is
// simulated from the model with the variances given (Box–Muller normals from
// a fixed generator, the same on every platform).
#pragma once

#include <cstdint>

#include "evaluacion/evaluation_model.h"

namespace evaluacion::testing {

struct HerdShape {
  std::uint32_t seed = 1;
  int founders = 20;
  int generations = 4;
  int per_generation = 40;
  int groups = 6;
  int classes = 3;
  int most_records = 4;
  Variances truth{1.0, 0.5, 2.0};
};

EvaluationData test_herd(const HerdShape& shape);

}  // namespace evaluacion::testing
