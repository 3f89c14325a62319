/*
 * Plans the sows and their sires first, scatters the planned farrowings, then formats each one as
 * a fixed-width line. The generator is shared by all three stages, so the order of draws is part
 * of what a seed reproduces.
 */
#include "farrowing_generator.h"

#include <cstdio>
#include <random>
#include <utility>
#include <vector>

namespace bench {

namespace {

std::string field15(const std::string& value) {
  std::string field = value;
  field.resize(15, ' ');
  return field;
}

std::string numbered(const char* prefix, unsigned number) {
  char text[16];
  std::snprintf(text, sizeof text, "%s%05u", prefix, number);
  return text;
}

// Portable draws: mt19937 is fixed by the standard, the distributions are not.
unsigned draw(std::mt19937& random, unsigned bound) { return static_cast<unsigned>(random() % bound); }

struct SowPlan {
  unsigned number;
  unsigned sire;  // 0: unknown
};

std::string record_line(const SowPlan& sow, std::mt19937& random) {
  std::string line = field15(numbered("ES", sow.number)) + field15(numbered("T", sow.number));
  line += sow.sire == 0 ? field15("0") : field15(numbered("VER", sow.sire));
  line += field15("");
  // A draw of 5 gives 13 halves, written as 650, which reads as 6.50 weaned.
  unsigned halves = 8 + draw(random, 21);  // 4.0 to 14.0 weaned, in halves
  char weaned[8];
  std::snprintf(weaned, sizeof weaned, "%5u", halves * 50);  // two implied decimals
  line += weaned;
  line += std::string(17, ' ');
  unsigned status = draw(random, 10);
  line += status == 0 ? '0' : status == 1 ? '2' : '1';
  return line;
}

}  // namespace

std::string make_partos_txt(int records, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<SowPlan> plan;
  unsigned sires = static_cast<unsigned>(records / 20 + 1);
  for (unsigned sow = 1; static_cast<int>(plan.size()) < records; ++sow) {
    // Drawn once per sow, outside the farrowing loop, so that all her records name the same sire.
    unsigned sire = draw(random, 10) == 0 ? 0 : 1 + draw(random, sires);
    unsigned farrowings = 1 + draw(random, 8);
    for (unsigned k = 0; k < farrowings && static_cast<int>(plan.size()) < records; ++k) {
      plan.push_back({sow, sire});
    }
  }
  // Fisher-Yates written out, because std::shuffle may order the same seed differently between
  // libraries. Each step swaps the last open place with one at or before it.
  for (std::size_t i = plan.size(); i > 1; --i) std::swap(plan[i - 1], plan[draw(random, static_cast<unsigned>(i))]);
  std::string file;
  for (const SowPlan& sow : plan) file += record_line(sow, random) + "\r\n";
  return file;
}

}  // namespace bench
