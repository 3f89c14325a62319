// The full last block of a sparse factor as one dense symmetric matrix, held
// in the lower triangle of a single square buffer and worked in place: its
// LDL′ factor (unit L below the diagonal, D apart), then the lower triangle
// of its inverse L⁻ᵀ D⁻¹ L⁻¹ over the factor. Both go by panels of kTile
// columns whose tiles the threads share; every tile is made by the same
// sequence of operations whichever thread makes it, so the figures do not
// depend on the number of threads. Cost about n³/2 multiply-adds for both,
// memory the n × n buffer and two panels of n × kTile.
#pragma once

#include <Eigen/Dense>

namespace evaluacion {

class DenseBlock {
 public:
  // `lower` (its lower triangle) becomes L; false when it is not positive definite.
  static bool factor(Eigen::MatrixXd& lower, Eigen::VectorXd& d, int threads);
  // The factor made by factor() becomes the lower triangle of the inverse.
  static void invert(Eigen::MatrixXd& lower, const Eigen::VectorXd& d, int threads);
  // x := (L D L′)⁻¹ x with the factor, or with the inverse once made.
  static void solve_with_factor(const Eigen::MatrixXd& lower, const Eigen::VectorXd& d, Eigen::Ref<Eigen::VectorXd> x);
  static void solve_with_inverse(const Eigen::MatrixXd& inverse, Eigen::Ref<Eigen::VectorXd> x);
};

}  // namespace evaluacion
