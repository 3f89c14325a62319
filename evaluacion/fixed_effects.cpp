/*
 * Decides which groups and parity classes get a column in X, then measures the spread of the
 * records around those effects. fixed_effects links levels through the records, drops one level
 * per linked set and numbers the rest, groups before classes. phenotypic_variance needs that
 * numbering: it fits the kept columns by least squares and divides what is left by the spare
 * records.
 */
#include "evaluacion/fixed_effects.h"

#include <Eigen/SparseCholesky>
#include <cstddef>

#include "evaluacion/connected_sets.h"

namespace evaluacion {

// Groups are nodes 0..G−1 and classes G..G+P−1 of the sets; a record joins its two.
FixedEffects fixed_effects(const EvaluationData& data, DroppedLevel dropped) {
  const auto groups = static_cast<std::size_t>(data.group_count);
  const auto classes = static_cast<std::size_t>(data.parity_class_count);
  std::vector<bool> used(groups + classes, false);
  ConnectedSets sets(groups + classes);
  for (const Record& r : data.records) {
    const auto g = r.group;
    const auto c = static_cast<std::int32_t>(groups) + r.parity_class;
    used[static_cast<std::size_t>(g)] = used[static_cast<std::size_t>(c)] = true;
    sets.join(g, c);
  }
  // The first level of the dropped kind met in each set goes.
  std::vector<bool> set_has_dropped(groups + classes, false);
  // The dropped kind is a contiguous range of levels. With 2 groups and 3 classes, and records
  // linking group 0 to classes 0 and 1 and group 1 to class 2, dropping classes removes 0 and 2;
  // groups 0 and 1 and class 1 become columns 0, 1 and 2.
  const std::size_t first = dropped == DroppedLevel::group ? 0 : groups;
  const std::size_t last = dropped == DroppedLevel::group ? groups : groups + classes;
  std::vector<bool> kept = used;
  for (std::size_t level = first; level < last; ++level) {
    if (!used[level]) continue;
    const auto root = static_cast<std::size_t>(sets.root(static_cast<std::int32_t>(level)));
    if (!set_has_dropped[root]) {
      set_has_dropped[root] = true;
      kept[level] = false;
    }
  }
  FixedEffects fixed;
  fixed.group_column.assign(groups, -1);
  fixed.class_column.assign(classes, -1);
  for (std::size_t level = 0; level < groups + classes; ++level) {
    if (!kept[level]) continue;
    if (level < groups) {
      fixed.group_column[level] = fixed.rank++;
    } else {
      fixed.class_column[level - groups] = fixed.rank++;
    }
  }
  return fixed;
}

double phenotypic_variance(const EvaluationData& data, const FixedEffects& fixed) {
  const auto rank = static_cast<Eigen::Index>(fixed.rank);
  const auto n = static_cast<double>(data.records.size());
  // Without a spare record the divisor below would be zero or negative.
  if (n <= static_cast<double>(rank) || rank == 0) return 0.0;
  std::vector<Eigen::Triplet<double>> entries;
  Eigen::VectorXd xty = Eigen::VectorXd::Zero(rank);
  double yty = 0;
  for (const Record& r : data.records) {
    const std::int32_t columns[2] = {fixed.group_column[static_cast<std::size_t>(r.group)],
                                     fixed.class_column[static_cast<std::size_t>(r.parity_class)]};
    for (int x = 0; x < 2; ++x) {
      if (columns[x] < 0) continue;
      xty[columns[x]] += r.weaned;
      for (int y = 0; y < 2; ++y) {
        // Just the lower triangle is stored, as the factor reads it; setFromTriplets adds repeated
        // positions, so the ones become counts.
        if (columns[y] >= 0 && columns[y] <= columns[x]) entries.emplace_back(columns[x], columns[y], 1.0);
      }
    }
    yty += r.weaned * r.weaned;
  }
  Eigen::SparseMatrix<double> xtx(rank, rank);
  xtx.setFromTriplets(entries.begin(), entries.end());
  Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Lower> factor(xtx);
  const Eigen::VectorXd b = factor.solve(xty);
  // At the least-squares solution SSE equals y′y − b′X′y, so no residual has to be formed.
  return (yty - b.dot(xty)) / (n - static_cast<double>(rank));
}

}  // namespace evaluacion
