// The genetic evaluation's numbers: the repeatability animal model for the
// number weaned, solved exactly, with the variances given as ratios or
// estimated by REML. The program around it (reading genea.txt and partos.txt,
// the report, the CSV and the page) hands the data over in the plain form
// below and receives every figure it prints.
//
// The model, record k of sow s with animal row i, group g and parity class c:
//
//   y_k = group_g + parity_c + a_i + pe_s + e_k
//
//   a  ~ N(0, A σ²a) over every row of the pedigree (A from the parents, with
//        inbreeding; its inverse is built by Henderson's rules, never A),
//   pe ~ N(0, I σ²pe) over the sows,
//   e  ~ N(0, I σ²e).
//
// Groups and parity classes are cross-classified fixed effects; one group and
// one class is the mean alone. Their rank deficiency (one level per connected
// set of groups and classes, and every level without records) is taken out
// before solving; EBVs, accuracies and the likelihood do not depend on how.
//
// Cost: one sparse LDL′ factor of the equations (approximate minimum degree
// order) and the inverse on its pattern, for the accuracies; REML repeats
// both each round (about six). Such a factor ends in a block of columns
// nearly full (the most linked equations: groups, sows and boars with many
// litters), worked as one dense matrix by blocked kernels shared among the
// machine's threads (at most 8), the factor and then the inverse in one
// square buffer of doubles. Memory grows with the factor (factor_nonzeros
// below): about 24 bytes for each nonzero of the sparse columns, plus the
// dense block's 8 bytes a square element (100,000 animals with 250,000
// records: a block of about 7200, 0.42 GB). The figures are the same with any
// number of threads.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "kinship/inbreeding.h"

namespace evaluacion {

// One farrowing record.
struct Record {
  std::int32_t animal = 0;        // the sow's pedigree row, 1..n
  std::int32_t sow = 0;           // her permanent environment, 0..sow_count-1
  std::int32_t group = 0;         // herd-year-season, 0..group_count-1 ("sin fecha" is one of them)
  std::int32_t parity_class = 0;  // 0..parity_class_count-1 ("sin paridad" is one of them)
  double weaned = 0;              // the number weaned
};

struct EvaluationData {
  // pedigree[0] is unused; pedigree[i] holds the parents of row i (0 = unknown),
  // every known parent in a lower row than its offspring. n = pedigree.size() - 1.
  std::vector<kinship::Parents> pedigree;
  std::vector<Record> records;
  std::int32_t sow_count = 0;
  std::int32_t group_count = 1;
  std::int32_t parity_class_count = 1;
};

struct Variances {
  double additive = 0;   // σ²a
  double permanent = 0;  // σ²pe
  double residual = 0;   // σ²e
};

// Typed at the keyboard: h² and c², each in [0, 1), h² + c² < 1.
struct GivenRatios {
  double heritability = 0;     // h² = σ²a / σ²p
  double permanent_share = 0;  // c² = σ²pe / σ²p
};

struct EvaluationResult {
  // The variances the solution used (given ratios times σ²p, or REML's estimates).
  Variances variances;
  // REML only, once it converged: from the inverse of the average-information
  // matrix at the estimates; a component at the boundary has 0.
  std::optional<Variances> standard_errors;
  // REML only: {additive, permanent, residual} ran to zero and is reported as 0
  // (the model was then fitted without that effect); such a fit is not
  // `converged`. The permanent environment is also at the boundary when no sow
  // has two records (it cannot be told from the residual then).
  std::array<bool, 3> at_boundary{false, false, false};
  bool estimated = false;  // true for REML, false for given ratios
  int rounds = 0;          // REML rounds (0 with given ratios)
  bool converged = false;  // REML: every variance changed < 1e-7 relative in the last round
  // −½[(N − r) log 2π + log|V| + log|X′V⁻¹X| + y′Py] at the variances used
  // (r = rank X; X with one column per level kept, so it matches a fit with
  // treatment contrasts).
  double log_likelihood = 0;
  // The largest |C ŝ − rhs| over the mixed-model equations at the solution.
  double largest_residual = 0;
  // SSE/(N − rank X) of the records around the fixed effects alone.
  double phenotypic_variance = 0;
  std::int32_t fixed_rank = 0;  // rank X
  // The nonzeros of the factor of the equations below its diagonal: the
  // memory grows with them (about 24 bytes each, the factor and the selected
  // inverse on its pattern).
  std::int64_t factor_nonzeros = 0;
  // Per pedigree row (index 0 unused, 0): â, r = sqrt(max(0, 1 − PEV/((1+F)σ²a)))
  // with PEV = σ²e (C⁻¹)aa exact, and F.
  std::vector<double> breeding_value;
  std::vector<double> accuracy;
  std::vector<double> inbreeding;
  // Per sow: the permanent environment p̂.
  std::vector<double> permanent;
};

// `given` nullopt: REML. Without records, or with σ²a = 0, every EBV and
// accuracy is 0. The data must be consistent (indices in range, parents in
// lower rows); the program checks that while it reads the files.
EvaluationResult evaluate(const EvaluationData& data, std::optional<GivenRatios> given);

}  // namespace evaluacion
