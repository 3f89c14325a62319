/*
 * Computes one relationship column at a time with two passes over the rows, reusing its work
 * vectors between calls. The constructor finds each row's oldest ancestor, which bounds both
 * passes of compute().
 */
#include "demografia/relationship_column.h"

#include <algorithm>

namespace demografia {

RelationshipColumn::RelationshipColumn(const Pedigree& pedigree, const std::vector<double>& mendelian)
    : pedigree_(pedigree), mendelian_(mendelian) {
  const auto size = static_cast<std::size_t>(pedigree.animal_count()) + 1;
  oldest_ancestor_.assign(size, 0);
  share_.assign(size, 0.0);
  column_.assign(size, 0.0);
  for (int row = 1; row <= pedigree.animal_count(); ++row) {
    int oldest = row;
    for (int parent : {pedigree[row].sire, pedigree[row].dam}) {
      if (parent != 0) oldest = std::min(oldest, oldest_ancestor_[parent]);
    }
    oldest_ancestor_[row] = oldest;
  }
}

const std::vector<double>& RelationshipColumn::compute(int s, int last) {
  if (last_ >= first_) std::fill(column_.begin() + first_, column_.begin() + last_ + 1, 0.0);
  first_ = oldest_ancestor_[s];
  last_ = last;

  share_[s] = 1.0;
  // Going downward, a row has received the shares of all its offspring before its own is passed
  // on.
  for (int j = s; j >= first_; --j) {
    const double y = share_[j];
    if (y == 0.0) continue;
    share_[j] = 0.0;
    column_[j] = y * mendelian_[j];
    share_[pedigree_[j].sire] += 0.5 * y;
    share_[pedigree_[j].dam] += 0.5 * y;
  }
  // Unknown parents left shares in row 0, which the loop never reaches; clearing it keeps share_
  // all zeros.
  share_[0] = 0.0;
  for (int j = first_; j <= last_; ++j) {
    // Parents are lower rows, so their values are final. For a founder s, column_[s] is 1 and a
    // child with an unknown dam gets 0.5 * (1 + 0) = 0.5.
    column_[j] += 0.5 * (column_[pedigree_[j].sire] + column_[pedigree_[j].dam]);
  }
  return column_;
}

}  // namespace demografia
