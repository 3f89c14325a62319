// Accuracies whose value is known in closed form, with the mean estimated
// from the same records.
#include <gtest/gtest.h>

#include <cmath>

#include "evaluacion/evaluation_model.h"

namespace {

using evaluacion::EvaluationData;
using evaluacion::GivenRatios;
using evaluacion::Record;

struct Repeated {
  int sows;
  int records;
  double h2;
  double c2;
};

// S unrelated sows with n records each: r² = b(1 − 1/S), b = n h²/(1 + (n − 1)t),
// t = h² + c² (the index of her own mean, whose deviation from the estimated
// mean keeps 1 − 1/S of its variance).
TEST(ClosedForms, UnrelatedSowsWithRepeatedRecords) {
  for (const Repeated c : {Repeated{5, 1, 0.3, 0.0}, Repeated{10, 3, 0.1, 0.2}, Repeated{40, 6, 0.25, 0.15},
                           Repeated{2, 2, 0.5, 0.3}}) {
    SCOPED_TRACE(testing::Message() << c.sows << " sows, " << c.records << " records");
    EvaluationData data;
    data.pedigree.resize(static_cast<std::size_t>(c.sows) + 1);
    data.sow_count = c.sows;
    for (int s = 0; s < c.sows; ++s) {
      for (int k = 0; k < c.records; ++k) {
        data.records.push_back(Record{s + 1, s, 0, 0, 8.0 + ((s * 7 + k * 3) % 5)});
      }
    }
    const auto result = evaluacion::evaluate(data, GivenRatios{c.h2, c.c2});
    const double b = c.records * c.h2 / (1 + (c.records - 1) * (c.h2 + c.c2));
    for (int s = 1; s <= c.sows; ++s) {
      EXPECT_NEAR(result.accuracy[static_cast<std::size_t>(s)], std::sqrt(b * (1.0 - 1.0 / c.sows)), 1e-10);
    }
    EXPECT_EQ(result.fixed_rank, 1);
    EXPECT_LT(result.largest_residual, 1e-10);
  }
}

struct Daughters {
  int sires;
  int daughters;
  double h2;
  double c2;
};

// S unrelated sires, each with m daughters of unknown dams and one record a
// daughter: the sire's r² = (1 − 1/S) m/(m + k), k = (4 − h²)/h²; a daughter's
// permanent environment goes with her single record's residual.
TEST(ClosedForms, SiresWithDaughters) {
  for (const Daughters c : {Daughters{4, 10, 0.3, 0.1}, Daughters{12, 3, 0.1, 0.0}, Daughters{2, 50, 0.45, 0.2}}) {
    SCOPED_TRACE(testing::Message() << c.sires << " sires, " << c.daughters << " daughters");
    EvaluationData data;
    data.pedigree.resize(static_cast<std::size_t>(c.sires) + 1);
    for (int s = 1; s <= c.sires; ++s) {
      for (int d = 0; d < c.daughters; ++d) {
        data.pedigree.push_back({s, 0});
        const auto row = static_cast<std::int32_t>(data.pedigree.size()) - 1;
        data.records.push_back(Record{row, data.sow_count++, 0, 0, 9.0 + ((row * 5) % 7)});
      }
    }
    const auto result = evaluacion::evaluate(data, GivenRatios{c.h2, c.c2});
    const double k = (4.0 - c.h2) / c.h2;
    const double r2 = (1.0 - 1.0 / c.sires) * c.daughters / (c.daughters + k);
    for (int s = 1; s <= c.sires; ++s) {
      EXPECT_NEAR(result.accuracy[static_cast<std::size_t>(s)], std::sqrt(r2), 1e-10);
    }
  }
}

TEST(ClosedForms, AnAnimalWithoutInformationHasNone) {
  // Rows 1–2 and their offspring 3 carry no record and are no kin of the sows 4–6.
  EvaluationData data;
  data.pedigree = {{}, {}, {}, {1, 2}, {}, {}, {}};
  data.sow_count = 3;
  for (int s = 0; s < 3; ++s) {
    data.records.push_back(Record{4 + s, s, 0, 0, 6.0 + s});
    data.records.push_back(Record{4 + s, s, 0, 0, 9.0 - 2 * s});
  }
  const auto result = evaluacion::evaluate(data, GivenRatios{0.3, 0.1});
  for (int row = 1; row <= 3; ++row) {
    EXPECT_EQ(result.accuracy[static_cast<std::size_t>(row)], 0.0);
    EXPECT_EQ(result.breeding_value[static_cast<std::size_t>(row)], 0.0);
  }
  EXPECT_GT(result.accuracy[4], 0.0);
}

}  // namespace
