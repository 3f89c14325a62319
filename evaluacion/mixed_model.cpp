/*
 * Sets up the mixed-model equations and solves them for given variances. The constructor places
 * the effects, builds the parts that do not depend on the variances and has the pattern analysed;
 * solve then weights and adds those parts, factors the sum and fills a ModelSolution. Symmetric
 * matrices hold their lower triangle alone, so products with them go through selfadjointView. The
 * factor is shared state: inverse and solve_again answer for the last variances solved.
 */
#include "evaluacion/mixed_model.h"

#include <cmath>
#include <cstddef>

namespace evaluacion {
namespace {

using Triplets = std::vector<Eigen::Triplet<double>>;

// From this many equations on, the fixed effects (groups and parity classes,
// each in many records) are ordered last from the start: the minimum degree
// order of the rest takes a tenth of the time (100,000 animals: 1.4 s ->
// 0.2 s) for a factor as large; and the solution is refined once with the
// factor (ŝ += C⁻¹(rhs − C ŝ)), so that its rounding (some 1e−11 on
// 100,000 animals) does not move a sixth decimal, whatever the order. Fewer
// equations keep the order of the whole pattern and the plain solution, and
// with them their figures to the last bit.
constexpr Eigen::Index kLargeSystem = 20000;

Eigen::SparseMatrix<double> sparse(Eigen::Index size, const Triplets& entries) {
  Eigen::SparseMatrix<double> m(size, size);
  m.setFromTriplets(entries.begin(), entries.end());
  return m;
}

}  // namespace

// Equations run fixed effects, sows, animals. An effect left out keeps start −1 and count 0, which
// is how with_animal and with_permanent recognise it and why loops over its count do nothing.
MixedModel::MixedModel(const EvaluationData& data, const FixedEffects& fixed,
                       const std::vector<kinship::InverseElement>& a_inverse, bool with_animal, bool with_permanent)
    : fixed_count_(fixed.rank) {
  size_ = fixed_count_;
  if (with_permanent) {
    permanent_start_ = size_;
    sow_count_ = data.sow_count;
    size_ += sow_count_;
  }
  if (with_animal) {
    animal_start_ = size_;
    // Element 0 of the pedigree is not an animal, so row 1 takes the first animal equation.
    animal_count_ = static_cast<Eigen::Index>(data.pedigree.size()) - 1;
    size_ += animal_count_;
  }
  const std::size_t n = data.records.size();
  incidence_.resize(n);
  y_.resize(static_cast<Eigen::Index>(n));
  Triplets entries;
  // A record has at most 4 equations, which make 4 · 5 / 2 = 10 products in the lower triangle.
  entries.reserve(n * 10);
  for (std::size_t k = 0; k < n; ++k) {
    const Record& r = data.records[k];
    // This order is relied on elsewhere: animal_values reads position 3 and permanent_values
    // position 2.
    incidence_[k] = {fixed.group_column[static_cast<std::size_t>(r.group)],
                     fixed.class_column[static_cast<std::size_t>(r.parity_class)],
                     with_permanent ? permanent_equation(r.sow) : -1, with_animal ? animal_equation(r.animal) : -1};
    y_[static_cast<Eigen::Index>(k)] = r.weaned;
    for (Eigen::Index x : incidence_[k]) {
      if (x < 0) continue;
      for (Eigen::Index z : incidence_[k]) {
        if (z >= 0 && z <= x) entries.emplace_back(x, z, 1.0);
      }
    }
  }
  data_part_ = sparse(size_, entries);
  right_hand_side_ = transpose_times(y_);
  y_y_ = y_.squaredNorm();
  entries.clear();
  if (with_animal) {
    for (const kinship::InverseElement& e : a_inverse) {
      // The elements must lie in the lower triangle, since the later products read no other part.
      entries.emplace_back(animal_equation(e.row), animal_equation(e.column), e.value);
    }
  }
  a_inverse_ = sparse(size_, entries);
  entries.clear();
  for (Eigen::Index s = 0; s < sow_count_; ++s) entries.emplace_back(permanent_start_ + s, permanent_start_ + s, 1.0);
  sow_identity_ = sparse(size_, entries);
  // The variances of 1 serve to bring every part into the sum; the analysis is then reused for
  // other variances, whose sums have the same pattern.
  factor_.analyse(coefficients({1.0, 1.0, 1.0}), size_ >= kLargeSystem ? static_cast<int>(fixed_count_) : 0);
}

// The equations are multiplied through by the residual variance, so the data part needs no weight.
// With residual 8 and additive 2, A⁻¹ is weighted by 4. A variance of an effect in the model must
// not be 0, as it is a divisor here.
Eigen::SparseMatrix<double> MixedModel::coefficients(const Variances& variances) const {
  Eigen::SparseMatrix<double> c = data_part_;
  if (with_animal()) c += (variances.residual / variances.additive) * a_inverse_;
  if (with_permanent()) c += (variances.residual / variances.permanent) * sow_identity_;
  return c;
}

Eigen::VectorXd MixedModel::transpose_times(const Eigen::VectorXd& per_record) const {
  Eigen::VectorXd out = Eigen::VectorXd::Zero(size_);
  for (std::size_t k = 0; k < incidence_.size(); ++k) {
    for (Eigen::Index x : incidence_[k]) {
      if (x >= 0) out[x] += per_record[static_cast<Eigen::Index>(k)];
    }
  }
  return out;
}

Eigen::VectorXd MixedModel::times(const Eigen::VectorXd& effects) const {
  Eigen::VectorXd out = Eigen::VectorXd::Zero(record_count());
  for (std::size_t k = 0; k < incidence_.size(); ++k) {
    for (Eigen::Index x : incidence_[k]) {
      if (x >= 0) out[static_cast<Eigen::Index>(k)] += effects[x];
    }
  }
  return out;
}

Eigen::VectorXd MixedModel::animal_values(const Eigen::VectorXd& effects) const {
  Eigen::VectorXd out = Eigen::VectorXd::Zero(record_count());
  for (std::size_t k = 0; k < incidence_.size(); ++k) {
    if (incidence_[k][3] >= 0) out[static_cast<Eigen::Index>(k)] = effects[incidence_[k][3]];
  }
  return out;
}

Eigen::VectorXd MixedModel::permanent_values(const Eigen::VectorXd& effects) const {
  Eigen::VectorXd out = Eigen::VectorXd::Zero(record_count());
  for (std::size_t k = 0; k < incidence_.size(); ++k) {
    if (incidence_[k][2] >= 0) out[static_cast<Eigen::Index>(k)] = effects[incidence_[k][2]];
  }
  return out;
}

bool MixedModel::solve(const Variances& variances, bool traces, ModelSolution& out) {
  const Eigen::SparseMatrix<double> c = coefficients(variances);
  // On failure out is left as the caller passed it.
  if (!factor_.factor(c)) return false;
  out.effects = factor_.solve(right_hand_side_);
  if (size_ >= kLargeSystem) out.effects += factor_.solve(right_hand_side_ - c.selfadjointView<Eigen::Lower>() * out.effects);
  out.residuals = y_ - times(out.effects);
  out.y_p_y_times_residual = y_y_ - out.effects.dot(right_hand_side_);
  out.log_determinant = factor_.log_determinant();
  out.factor_nonzeros = factor_.nonzeros();
  // Measured on the equations themselves after any refinement, so it shows how well the returned
  // effects satisfy them.
  const Eigen::VectorXd misfit = c.selfadjointView<Eigen::Lower>() * out.effects - right_hand_side_;
  // maxCoeff needs at least one element, hence the test for an empty system.
  out.largest_residual = size_ > 0 ? misfit.cwiseAbs().maxCoeff() : 0.0;
  out.animal_quadratic = out.effects.dot(a_inverse_.selfadjointView<Eigen::Lower>() * out.effects);
  out.permanent_quadratic = with_permanent() ? out.effects.segment(permanent_start_, sow_count_).squaredNorm() : 0.0;
  out.animal_trace = out.permanent_trace = 0.0;
  if (!traces) return true;
  // The traces need elements of C⁻¹, computed here after the factor. A call without traces returns
  // before this, so inverse() should be used after a solve with traces.
  factor_.select_inverse();
  for (Eigen::Index column = 0; column < a_inverse_.outerSize(); ++column) {
    for (Eigen::SparseMatrix<double>::InnerIterator it(a_inverse_, column); it; ++it) {
      // An element off the diagonal stands for two equal ones. With diagonals 2 and 2 and −1
      // between them, against inverse elements 0.5, 0.5 and 0.1, the trace is 1 + 1 − 0.2 = 1.8.
      out.animal_trace += (it.row() == it.col() ? 1.0 : 2.0) * it.value() * factor_.inverse(it.row(), it.col());
    }
  }
  // The sows' matrix is the identity, so the diagonal of the inverse is enough.
  for (Eigen::Index s = 0; s < sow_count_; ++s) {
    out.permanent_trace += factor_.inverse(permanent_start_ + s, permanent_start_ + s);
  }
  return true;
}

}  // namespace evaluacion
