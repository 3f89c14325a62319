/*
 * Computes a relationship column in two sweeps over buffers that are reused from call to call. The
 * constructor finds each row's oldest ancestor, which bounds both sweeps and the clearing between
 * calls.
 */
#include "kinship/relationship_column.h"

#include <algorithm>
#include <new>

namespace kinship {

RelationshipColumn::RelationshipColumn(const std::vector<Parents>& rows, const std::vector<double>& mendelian)
    : rows_(rows), mendelian_(mendelian) {
  const std::size_t size = std::max<std::size_t>(rows.size(), 1);
  oldest_ancestor_.assign(size, 0);
  share_.assign(size, 0.0);
  column_.assign(size, 0.0);
  for (std::size_t row = 1; row < rows.size(); ++row) {
    int oldest = static_cast<int>(row);
    for (int parent : {rows[row].sire, rows[row].dam}) {
      if (parent != 0) oldest = std::min(oldest, oldest_ancestor_[parent]);
    }
    oldest_ancestor_[row] = oldest;
  }
}

std::vector<RelationshipColumn> column_rooms(const std::vector<Parents>& rows, const std::vector<double>& mendelian,
                                             int count) {
  std::vector<RelationshipColumn> out;
  // With the capacity reserved, adding a room never moves the earlier ones. The first room is made
  // outside the try, so its failure reaches the caller.
  out.reserve(static_cast<std::size_t>(std::max(count, 1)));
  out.emplace_back(rows, mendelian);
  for (int k = 1; k < count; ++k) {
    try {
      out.emplace_back(rows, mendelian);
    } catch (const std::bad_alloc&) {
      break;
    }
  }
  return out;
}

const std::vector<double>& RelationshipColumn::compute(int s, int last) {
  if (last_ >= first_) std::fill(column_.begin() + first_, column_.begin() + last_ + 1, 0.0);
  first_ = oldest_ancestor_[s];
  last_ = last;

  share_[s] = 1.0;
  for (int j = s; j >= first_; --j) {
    const double y = share_[j];
    if (y == 0.0) continue;
    share_[j] = 0.0;
    column_[j] = y * mendelian_[j];
    // The share of an unknown parent lands in slot 0, which the sweep never visits.
    share_[rows_[j].sire] += 0.5 * y;
    share_[rows_[j].dam] += 0.5 * y;
  }
  share_[0] = 0.0;
  // For founders 1 and 2 with D 1 and their offspring 3 with D 0.5, the first sweep leaves 0.5,
  // 0.5, 0.5 and this one raises row 3 to 1.
  for (int j = first_; j <= last_; ++j) {
    column_[j] += 0.5 * (column_[rows_[j].sire] + column_[rows_[j].dam]);
  }
  return column_;
}

}  // namespace kinship
