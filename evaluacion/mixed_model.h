// Henderson's mixed-model equations of the evaluation at given variances,
//
//   [ X′X  X′W         X′Z            ] [b ]   [X′y]
//   [ W′X  W′W + λp I  W′Z            ] [pe] = [W′y]     λp = σ²e/σ²pe
//   [ Z′X  Z′W         Z′Z + λa A⁻¹   ] [a ]   [Z′y]     λa = σ²e/σ²a
//
// (W: records to sows, Z: records to pedigree rows), their exact solution and
// the figures REML and the report take from it. An effect whose variance is
// 0 is left out of the equations. The pattern is analysed once; each new set
// of variances refactors the same pattern.
#pragma once

#include <Eigen/SparseCore>
#include <array>
#include <vector>

#include "evaluacion/evaluation_model.h"
#include "evaluacion/fixed_effects.h"
#include "evaluacion/selected_inverse.h"
#include "kinship/inverse_relationship.h"

namespace evaluacion {

// What one solution gives.
struct ModelSolution {
  Eigen::VectorXd effects;           // b, pe, a in the equations' order
  Eigen::VectorXd residuals;         // ê = y − Xb − Wpe − Za, per record
  double y_p_y_times_residual = 0;   // y′y − ŝ′rhs = σ²e y′Py
  double log_determinant = 0;        // log|C|
  double largest_residual = 0;       // max |C ŝ − rhs|
  double animal_quadratic = 0;       // â′A⁻¹â
  double permanent_quadratic = 0;    // p̂′p̂
  double animal_trace = 0;           // tr(A⁻¹ C^aa)
  double permanent_trace = 0;        // tr(C^pp)
  std::int64_t factor_nonzeros = 0;  // below the factor's diagonal
};

class MixedModel {
 public:
  MixedModel(const EvaluationData& data, const FixedEffects& fixed, const std::vector<kinship::InverseElement>& a_inverse,
             bool with_animal, bool with_permanent);

  bool with_animal() const { return animal_start_ >= 0; }
  bool with_permanent() const { return permanent_start_ >= 0; }
  Eigen::Index size() const { return size_; }
  Eigen::Index fixed_count() const { return fixed_count_; }
  Eigen::Index animal_count() const { return animal_count_; }
  Eigen::Index sow_count() const { return sow_count_; }
  Eigen::Index record_count() const { return static_cast<Eigen::Index>(y_.size()); }

  // Factors and solves at these variances, with the traces when `traces`
  // (they need the selected inverse). False when the equations are not
  // positive definite.
  bool solve(const Variances& variances, bool traces, ModelSolution& out);
  // After solve(): C⁻¹ on the factor's pattern (original order).
  double inverse(Eigen::Index i, Eigen::Index j) const { return factor_.inverse(i, j); }
  // After solve(): the solution for another right-hand side.
  Eigen::VectorXd solve_again(const Eigen::VectorXd& right_hand_side) const { return factor_.solve(right_hand_side); }
  // M′v and M v for M = [X W Z].
  Eigen::VectorXd transpose_times(const Eigen::VectorXd& per_record) const;
  Eigen::VectorXd times(const Eigen::VectorXd& effects) const;
  // The equation of pedigree row i (1..n) and of sow s.
  Eigen::Index animal_equation(std::int32_t row) const { return animal_start_ + row - 1; }
  Eigen::Index permanent_equation(std::int32_t sow) const { return permanent_start_ + sow; }
  // Per record, Zâ and Wp̂ of a solution (0 for an effect left out).
  Eigen::VectorXd animal_values(const Eigen::VectorXd& effects) const;
  Eigen::VectorXd permanent_values(const Eigen::VectorXd& effects) const;

 private:
  std::array<Eigen::Index, 4> columns_of(std::size_t record) const;
  Eigen::SparseMatrix<double> coefficients(const Variances& variances) const;

  Eigen::Index fixed_count_ = 0, sow_count_ = 0, animal_count_ = 0;
  Eigen::Index permanent_start_ = -1, animal_start_ = -1, size_ = 0;
  std::vector<std::array<Eigen::Index, 4>> incidence_;  // per record, −1 for none
  Eigen::VectorXd y_;
  Eigen::VectorXd right_hand_side_;
  double y_y_ = 0;
  Eigen::SparseMatrix<double> data_part_;      // M′M, lower
  Eigen::SparseMatrix<double> a_inverse_;      // A⁻¹ in the animals' place, lower
  Eigen::SparseMatrix<double> sow_identity_;   // I in the sows' place
  ExactFactor factor_;
};

}  // namespace evaluacion
