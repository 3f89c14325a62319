/*
 * Simulates a herd in three passes over the animals: first the pedigree, then the genetic values,
 * then the litters of the sows born after the founders. Parents have lower row numbers than their
 * offspring, which lets each pass use what it has already filled in. The passes share one random
 * generator, so adding, removing or moving a draw changes what comes after it for the same seed.
 */
#include "tests/support/evaluation_herd.h"

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "kinship/inbreeding.h"

namespace evaluacion::testing {
namespace {

class Draws {
 public:
  explicit Draws(std::uint32_t seed) : engine_(seed) {}
  // 0..count−1
  int below(int count) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(count)); }
  // The added half keeps the result strictly between 0 and 1, so the logarithm in normal() never
  // receives a zero.
  double uniform() { return (static_cast<double>(engine_()) + 0.5) / 4294967296.0; }
  double normal() { return std::sqrt(-2.0 * std::log(uniform())) * std::cos(2.0 * std::numbers::pi * uniform()); }

 private:
  std::mt19937 engine_;
};

// One of the last `window` rows of `rows` (all of them for 0).
std::int32_t latest(const std::vector<int>& rows, Draws& draw, int window) {
  // The list holds a single sex, about half of the animals, so a window of 40 animals becomes the
  // last 20 entries. A window reaching past the start takes the whole list, which must not be
  // empty.
  const int count = static_cast<int>(rows.size());
  const int span = window > 0 && window / 2 < count ? window / 2 : count;
  return rows[static_cast<std::size_t>(count - span + draw.below(span))];
}

}  // namespace

EvaluationData test_herd(const HerdShape& shape) {
  Draws draw(shape.seed);
  EvaluationData data;
  data.group_count = shape.groups;
  data.parity_class_count = shape.classes;
  // Row 0 is the unknown parent, and its value of 0 adds nothing to the offspring's mean.
  data.pedigree.assign(1, {});
  std::vector<double> value(1, 0.0);
  std::vector<int> males, females;
  std::vector<int> herd(1, 0);
  std::vector<std::vector<int>> herd_boars(static_cast<std::size_t>(shape.herds));
  const int total = shape.founders + shape.generations * shape.per_generation;
  for (int i = 1; i <= total; ++i) {
    kinship::Parents p;
    if (i > shape.founders) {
      p.sire = latest(males, draw, shape.parent_window);
      p.dam = latest(females, draw, shape.parent_window);
      if (draw.below(8) == 0) p.dam = 0;  // now and then a dam unknown
    }
    data.pedigree.push_back(p);
    if (shape.herds > 0) {
      herd.push_back(p.dam != 0 ? herd[static_cast<std::size_t>(p.dam)] : draw.below(shape.herds));
      // Nine matings in ten with a boar of the sow's own herd.
      const auto& own = herd_boars[static_cast<std::size_t>(herd.back())];
      if (i > shape.founders && !own.empty() && draw.below(10) != 0) {
        // The row is already in the pedigree, so the new sire goes both there and into the local
        // copy. The window is divided by the herds because the list holds the boars of only one. A
        // herd without boars keeps the sire drawn before.
        p.sire = data.pedigree.back().sire = latest(own, draw, shape.parent_window / shape.herds);
      }
    }
    // Even rows are females and odd rows males. A male not kept stays in the pedigree but never
    // becomes a sire. With a share of 1 no number is drawn here.
    if (i % 2 == 0) {
      females.push_back(i);
    } else if (i <= shape.founders || shape.boar_share >= 1 || draw.uniform() < shape.boar_share) {
      males.push_back(i);
      if (shape.herds > 0) herd_boars[static_cast<std::size_t>(herd.back())].push_back(i);
    }
  }
  // This needs the finished pedigree. The result scales the additive variance for the part of an
  // animal's value that its parents' mean does not explain.
  const std::vector<double> mendelian = kinship::meuwissen_luo(data.pedigree).mendelian;
  for (int i = 1; i <= total; ++i) {
    const kinship::Parents& p = data.pedigree[static_cast<std::size_t>(i)];
    const double mid = 0.5 * (value[static_cast<std::size_t>(p.sire)] + value[static_cast<std::size_t>(p.dam)]);
    value.push_back(mid + std::sqrt(mendelian[static_cast<std::size_t>(i)] * shape.truth.additive) * draw.normal());
  }
  // Leaves room for the latest litter: with 4 generations and at most 4 litters, the highest year
  // is 4 + 3 / 2 = 5, below the 8 reserved.
  const int years = shape.generations + 2 + shape.most_records / 2;
  if (shape.herds > 0) data.group_count = shape.herds * years * 4;
  std::vector<double> group_effect, class_effect;
  for (int g = 0; g < data.group_count; ++g) group_effect.push_back(2.0 * draw.normal());
  for (int c = 0; c < shape.classes; ++c) class_effect.push_back(0.5 * c);
  for (int i = shape.founders + 1; i <= total; ++i) {
    if (i % 2 != 0) continue;
    const int sow = data.sow_count++;
    // Drawn once per sow, outside the litter loop, so that her litters share it.
    const double permanent = std::sqrt(shape.truth.permanent) * draw.normal();
    const int litters = 1 + draw.below(shape.most_records);
    for (int litter = 0; litter < litters; ++litter) {
      Record r;
      r.animal = i;
      r.sow = sow;
      if (shape.herds > 0) {  // her herd, two litters a year from the year after her birth
        const int year = (i - shape.founders - 1) / shape.per_generation + 1 + litter / 2;
        // A distinct number for each herd, year and quarter: with 8 years, herd 1, year 3 and
        // quarter 2 give (8 + 3) x 4 + 2 = 46.
        r.group = (herd[static_cast<std::size_t>(i)] * years + year) * 4 + draw.below(4);
      } else {
        r.group = draw.below(shape.groups);
      }
      // Litters beyond the last class stay in it: with 3 classes, litter 3 counts as class 2.
      r.parity_class = litter < shape.classes ? litter : shape.classes - 1;
      r.weaned = 9.0 + group_effect[static_cast<std::size_t>(r.group)] + class_effect[static_cast<std::size_t>(r.parity_class)] +
                 value[static_cast<std::size_t>(i)] + permanent + std::sqrt(shape.truth.residual) * draw.normal();
      data.records.push_back(r);
    }
  }
  return data;
}

}  // namespace evaluacion::testing
