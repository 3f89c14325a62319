/*
 * Carries out the exchange sort on the keys alone, moving a list of positions along with them so
 * that the caller can reorder its entries once at the end.
 */
#include "prolificidad/ranking.h"

namespace prolificidad {

std::vector<std::size_t> exchange_sort_order(std::vector<float> keys) {
  std::vector<std::size_t> order(keys.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  for (std::size_t pass = 1; pass < keys.size(); ++pass) {
    bool swapped = false;
    for (std::size_t j = 0; j + pass < keys.size(); ++j) {
      // A key that is not a number blocks its neighbours: 1, NaN, 2 stays as it is, although 2 is
      // the greatest.
      if (keys[j] < keys[j + 1]) {
        std::swap(keys[j], keys[j + 1]);
        std::swap(order[j], order[j + 1]);
        swapped = true;
      }
    }
    if (!swapped) break;
  }
  return order;
}

}  // namespace prolificidad
