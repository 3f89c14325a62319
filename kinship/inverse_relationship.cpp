#include "kinship/inverse_relationship.h"

#include <cstddef>

namespace kinship {

std::vector<InverseElement> inverse_relationship(const std::vector<Parents>& rows, const std::vector<double>& mendelian) {
  std::vector<InverseElement> elements;
  elements.reserve(rows.size() * 6);
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const double weight = 1.0 / mendelian[i];
    const auto row = static_cast<std::int32_t>(i);
    // w_i: the animal with 1, each known parent with −½.
    std::int32_t members[3] = {row, rows[i].sire, rows[i].dam};
    double shares[3] = {1.0, -0.5, -0.5};
    for (int x = 0; x < 3; ++x) {
      if (members[x] == 0) continue;
      for (int y = 0; y <= x; ++y) {
        if (members[y] == 0) continue;
        std::int32_t high = members[x] > members[y] ? members[x] : members[y];
        std::int32_t low = members[x] > members[y] ? members[y] : members[x];
        // A parent given twice (sire = dam) makes x == y a genuine pair of
        // its own; the diagonal term of x == y is counted once.
        const double value = shares[x] * shares[y] * weight * (x == y || high != low ? 1.0 : 2.0);
        elements.push_back({high, low, value});
      }
    }
  }
  return elements;
}

}  // namespace kinship
