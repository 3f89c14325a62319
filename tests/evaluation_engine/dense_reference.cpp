/*
 * Computes the evaluation by direct matrix algebra, as a reference for results obtained another
 * way. dense_blup turns the records into incidence matrices, takes the relationships from
 * dense_relationship, builds the covariance of the records and derives breeding values, error
 * variances and the REML log-likelihood from it. All matrices are dense and the covariance is
 * inverted outright, so it suits small data sets.
 */
#include "tests/evaluation_engine/dense_reference.h"

#include <cmath>
#include <numbers>

namespace evaluacion::testing {

Eigen::MatrixXd dense_relationship(const std::vector<kinship::Parents>& pedigree) {
  const auto n = static_cast<Eigen::Index>(pedigree.size()) - 1;
  Eigen::MatrixXd a = Eigen::MatrixXd::Zero(n, n);
  // Row by row, each animal's relationships are half the sum of its parents'. Parents must have
  // lower rows than their offspring, or entries not yet filled would be read as 0. Row r of the
  // pedigree is index r - 1 here, as row 0 is the unknown parent.
  for (Eigen::Index i = 0; i < n; ++i) {
    const kinship::Parents& p = pedigree[static_cast<std::size_t>(i + 1)];
    for (Eigen::Index j = 0; j < i; ++j) {
      double value = 0;
      if (p.sire != 0) value += 0.5 * a(j, p.sire - 1);
      if (p.dam != 0) value += 0.5 * a(j, p.dam - 1);
      a(i, j) = a(j, i) = value;
    }
    // The part above 1 is the inbreeding, half the parents' relationship: full sibs of unrelated
    // parents have 0.5, so their offspring gets 1.25.
    a(i, i) = 1.0 + (p.sire != 0 && p.dam != 0 ? 0.5 * a(p.sire - 1, p.dam - 1) : 0.0);
  }
  return a;
}

DenseBlup dense_blup(const EvaluationData& data, const Variances& variances) {
  const auto records = static_cast<Eigen::Index>(data.records.size());
  const auto n = static_cast<Eigen::Index>(data.pedigree.size()) - 1;
  Eigen::MatrixXd x = Eigen::MatrixXd::Zero(records, data.group_count + data.parity_class_count);
  Eigen::MatrixXd z = Eigen::MatrixXd::Zero(records, n);
  Eigen::MatrixXd w = Eigen::MatrixXd::Zero(records, data.sow_count);
  Eigen::VectorXd y(records);
  for (Eigen::Index k = 0; k < records; ++k) {
    const Record& r = data.records[static_cast<std::size_t>(k)];
    x(k, r.group) = 1;
    x(k, data.group_count + r.parity_class) = 1;
    z(k, r.animal - 1) = 1;
    w(k, r.sow) = 1;
    y[k] = r.weaned;
  }
  // The group columns and the class columns both add up to a column of ones, so x lacks full rank.
  // Pivoting finds the rank and which columns are independent.
  const Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(x);
  DenseBlup out;
  out.fixed_rank = static_cast<int>(qr.rank());
  Eigen::MatrixXd basis(records, qr.rank());
  for (Eigen::Index c = 0; c < qr.rank(); ++c) basis.col(c) = x.col(qr.colsPermutation().indices()[c]);
  const Eigen::VectorXd ols = basis.colPivHouseholderQr().solve(y);
  // Needs more records than the rank, or the divisor is 0.
  out.phenotypic_variance = (y - basis * ols).squaredNorm() / static_cast<double>(records - qr.rank());

  const Eigen::MatrixXd g = variances.additive * dense_relationship(data.pedigree);
  const Eigen::MatrixXd v = z * g * z.transpose() + variances.permanent * w * w.transpose() +
                            variances.residual * Eigen::MatrixXd::Identity(records, records);
  // A positive residual variance makes v positive definite, as this factorisation requires.
  const Eigen::LLT<Eigen::MatrixXd> v_factor(v);
  const Eigen::MatrixXd v_inverse = v_factor.solve(Eigen::MatrixXd::Identity(records, records));
  const Eigen::MatrixXd xvx = x.transpose() * v_inverse * x;
  // xvx is singular for the same reason as x, hence the pseudoinverse.
  const Eigen::MatrixXd p = v_inverse - v_inverse * x * xvx.completeOrthogonalDecomposition().pseudoInverse() *
                                            x.transpose() * v_inverse;
  const Eigen::MatrixXd gz = g * z.transpose();
  out.breeding_value = gz * p * y;
  out.error_variance = (g - gz * p * gz.transpose()).diagonal();

  // Uses the independent columns, because the determinant of xvx would be 0 and its logarithm
  // infinite.
  const Eigen::MatrixXd bvb = basis.transpose() * v_inverse * basis;
  double log_v = 0;
  // The determinant of v is the squared product of the factor's diagonal; summing logarithms
  // avoids overflow and underflow.
  for (Eigen::Index k = 0; k < records; ++k) log_v += 2.0 * std::log(v_factor.matrixL()(k, k));
  const double log_xvx = std::log(bvb.determinant());
  out.log_likelihood = -0.5 * (static_cast<double>(records - qr.rank()) * std::log(2.0 * std::numbers::pi) + log_v +
                               log_xvx + y.dot(p * y));
  return out;
}

}  // namespace evaluacion::testing
