/*
 * Builds the pedigree one coded line at a time, in ascending code order, with parents picked by
 * code from earlier animals, so a parent's line stands before its offspring's. One seeded
 * generator feeds the draws in a fixed order, so adding or moving a draw changes the herd that
 * follows.
 */
#include "bench/mating/mating_herd.h"

#include <algorithm>
#include <random>
#include <string>

#include "pedigree/coded_pedigree_record.h"

namespace bench {

std::string make_genea_dat(int animals, unsigned seed) {
  std::mt19937 random(seed);
  const int founders = std::min(animals, 40);
  const int window = 400;  // parents come from the last `window` animals
  std::string out;
  out.reserve(static_cast<std::size_t>(animals) * 43);
  for (int code = 1; code <= animals; ++code) {
    bool female = code % 2 == 1;
    int sire = 0, dam = 0;
    if (code > founders) {
      int first = std::max(1, code - window);
      // Sires are even codes (boars), dams odd codes (sows); now and then one is unknown.
      auto pick = [&](int parity) {
        int c = first + static_cast<int>(random() % static_cast<unsigned>(code - first));
        // Steps to a neighbour of the right parity without reaching the animal itself: for code 41
        // wanting a dam, 40 becomes 39, as 41 is excluded.
        if (c % 2 != parity) c = c + 1 < code ? c + 1 : c - 1;
        return c >= 1 && c % 2 == parity ? c : 0;
      };
      sire = random() % 20 == 0 ? 0 : pick(0);
      dam = random() % 20 == 0 ? 0 : pick(1);
    }
    std::string tattoo = "ES" + std::string(9 - std::to_string(code).size(), '0') + std::to_string(code);
    pedigree::CodedPedigreeEntry entry;
    entry.code = code;
    entry.sire = sire;
    entry.dam = dam;
    entry.birth_year = 1990 + code * 20 / std::max(animals, 1);
    entry.status = '1';
    entry.sex = female ? 'F' : 'M';
    entry.tattoo = tattoo;
    out += pedigree::coded_pedigree_line(entry);
    out += "\r\n";
  }
  return out;
}

}  // namespace bench
