// The yardsticks of the engine, by dense matrices and none of its methods: A
// by the tabular method, and BLUP from V itself (GLS for the fixed effects
// with a pseudo-inverse, â = G Z′ P y, PEV = diag(G − G Z′ P Z G), the REML
// log-likelihood with X reduced to independent columns by a pivoted QR).
// For herds of a few hundred records.
#pragma once

#include <Eigen/Dense>
#include <vector>

#include "evaluacion/evaluation_model.h"

namespace evaluacion::testing {

// n × n, row i of the pedigree at index i − 1.
Eigen::MatrixXd dense_relationship(const std::vector<kinship::Parents>& pedigree);

struct DenseBlup {
  Eigen::VectorXd breeding_value;  // row i at index i − 1
  Eigen::VectorXd error_variance;  // PEV, the same way
  double log_likelihood = 0;
  double phenotypic_variance = 0;  // SSE/(N − rank X)
  int fixed_rank = 0;
};

DenseBlup dense_blup(const EvaluationData& data, const Variances& variances);

}  // namespace evaluacion::testing
