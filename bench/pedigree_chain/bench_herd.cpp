/*
 * Builds the herd in birth order first, linking parents by position in the vector, and only then
 * writes the lines in shuffled order. Tattoos are looked up when a line is formatted, so the
 * shuffle works on a separate index list and leaves the positions valid. The standard
 * distributions and shuffle are implementation-defined, so one seed can give different files with
 * different standard libraries.
 */
#include "bench_herd.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace bench {
namespace {

struct Animal {
  std::string tattoo;
  int day = 1, month = 1, year = 1995;
  char sex = 'M';
  int sire = -1, dam = -1;  // positions, -1 = unknown
};

std::string tattoo_of(int number) {
  char text[16];
  std::snprintf(text, sizeof text, "ES%09d", 100000000 + number * 7);
  return text;
}

std::string line_of(const Animal& a, const std::vector<Animal>& herd, bool active) {
  // Padded to the 11 characters of a tattoo, so the later columns stay aligned.
  const std::string unknown = "0          ";
  const std::string& sire = a.sire < 0 ? unknown : herd[a.sire].tattoo;
  const std::string& dam = a.dam < 0 ? unknown : herd[a.dam].tattoo;
  char text[96];
  std::snprintf(text, sizeof text, "%s    %s    %s    %02d/%02d/%04d  %c          %c\r\n", a.tattoo.c_str(),
                sire.c_str(), dam.c_str(), a.day, a.month, a.year, active ? '1' : '0', a.sex);
  return text;
}

}  // namespace

std::string make_genea_txt(int animals, unsigned seed) {
  std::mt19937 random(seed);
  auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  const int founders = std::max(1, animals / 50);
  std::vector<Animal> herd;
  std::vector<int> males, females;
  for (int i = 0; i < animals; ++i) {
    Animal a;
    a.tattoo = tattoo_of(i);
    a.year = 1995 + i * 16 / std::max(1, animals);  // later animals are younger
    a.month = pick(1, 12);
    a.day = pick(1, 28);
    a.sex = pick(0, 1) ? 'M' : 'F';
    if (i >= founders) {
      // Parents from the animals born at least a whole year earlier.
      auto older = [&](const std::vector<int>& pool) {
        // Years never fall as positions rise, so the eligible animals form a prefix of the pool.
        // An animal of 1997 draws from 1995 only; one of 1995 or 1996 finds an empty prefix and
        // keeps -1.
        auto end = std::find_if(pool.begin(), pool.end(), [&](int p) { return herd[p].year >= a.year - 1; });
        int count = static_cast<int>(end - pool.begin());
        return count == 0 ? -1 : pool[pick(0, count - 1)];
      };
      a.sire = older(males);
      a.dam = older(females);
    }
    (a.sex == 'M' ? males : females).push_back(i);
    herd.push_back(a);
  }
  std::vector<int> order(herd.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  std::shuffle(order.begin(), order.end(), random);
  std::string text;
  for (int i : order) text += line_of(herd[i], herd, pick(0, 2) == 0);
  return text;
}

}  // namespace bench
