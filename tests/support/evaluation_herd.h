// Herds for the genetic evaluation's engine, its tests and its benchmark,
// made from a seed: founders, then generations whose parents are drawn from
// every earlier animal or from the latest ones (so some are inbred), each sow of a later generation with one to four farrowings in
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
  int groups = 6;  // drawn at random for each record, unless `herds`
  // With herds: every animal born in its dam's herd (a founder's, or one
  // whose dam is unknown, drawn), each sow farrowing there, her group the
  // herd × year × quarter of the litter, and nine sires in ten a boar of
  // the dam's herd.
  int herds = 0;
  int classes = 3;
  int most_records = 4;
  // The share of the males kept as boars (founders always are).
  double boar_share = 1;
  // Parents among the latest `parent_window` animals (0: among all earlier ones).
  int parent_window = 0;
  Variances truth{1.0, 0.5, 2.0};
};

EvaluationData test_herd(const HerdShape& shape);

}  // namespace evaluacion::testing
