// The factor of the free block against the textbook substitutions, bit for
// bit: the identity block of unrelated candidates, whose work comes down to
// the signs of zeros, and a related block after joins and a leave, whose
// solves of several right-hand sides together and the forward solutions
// kept from one call to the next must give what one solve at a time gives.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "contribuciones/contribution_problem.h"
#include "contribuciones/free_factor.h"

namespace contribuciones {
namespace {

// L L' = H_FF worked out from scratch, then L y = b and L' x = y, each sum in
// index order: the order the factor keeps.
std::vector<double> textbook_solve(const ContributionProblem& p, const std::vector<int>& members,
                                   std::vector<double> b) {
  const std::size_t m = members.size();
  std::vector<std::vector<double>> l(m, std::vector<double>(m, 0.0));
  for (std::size_t i = 0; i < m; ++i) {
    double diagonal = p.at(members[i], members[i]);
    for (std::size_t j = 0; j < i; ++j) {
      double sum = p.at(members[i], members[j]);
      for (std::size_t k = 0; k < j; ++k) sum -= l[i][k] * l[j][k];
      l[i][j] = sum / l[j][j];
      diagonal -= l[i][j] * l[i][j];
    }
    l[i][i] = std::sqrt(diagonal);
  }
  for (std::size_t i = 0; i < m; ++i) {
    double sum = b[i];
    for (std::size_t k = 0; k < i; ++k) sum -= l[i][k] * b[k];
    b[i] = sum / l[i][i];
  }
  for (std::size_t i = m; i-- > 0;) {
    const double x = b[i] / l[i][i];
    b[i] = x;
    for (std::size_t k = 0; k < i; ++k) b[k] -= l[i][k] * x;
  }
  return b;
}

ContributionProblem block(int n, float related) {
  ContributionProblem p;
  p.n = n;
  std::vector<float> h(static_cast<std::size_t>(n) * n, 0.0f);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j)
      h[static_cast<std::size_t>(i) * n + j] = i == j ? 1.0f : (i + j) % 3 == 0 ? related : 0.0f;
  }
  p.h = kinship::RelationshipRows(n, std::move(h));
  return p;
}

void expect_same_bits(const std::vector<double>& a, const std::vector<double>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t k = 0; k < a.size(); ++k) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(a[k]), std::bit_cast<std::uint64_t>(b[k]))
        << "element " << k << ": " << a[k] << " against " << b[k];
  }
}

TEST(FreeFactor, SolvesAsTheTextbookToTheBitSignsOfZerosIncluded) {
  for (const float related : {0.0f, 0.125f}) {
    SCOPED_TRACE(related);
    const ContributionProblem p = block(9, related);
    FreeFactor factor(p);
    for (int i : {0, 2, 3, 5, 7, 8}) factor.add(i);
    factor.remove(2);  // candidate 3 leaves
    factor.add(4);
    const std::vector<int>& members = factor.members();
    // Zeros of both signs among numbers of both signs: each sign of a zero
    // may turn as the products pass it.
    const std::vector<std::vector<double>> rights = {
        {-0.0, -0.0, 0.0, -0.0, -0.0, -0.0},
        {-0.0, -1.5, -0.0, 0.0, -0.0, 2.0},
        {0.25, -0.0, -0.0, -3.0, -0.0, -0.0},
    };
    std::vector<std::vector<double>> together = rights;
    std::vector<std::vector<double>*> pointers;
    for (auto& b : together) pointers.push_back(&b);
    factor.solve_together(pointers);
    for (std::size_t r = 0; r < rights.size(); ++r) {
      SCOPED_TRACE(r);
      expect_same_bits(together[r], textbook_solve(p, members, rights[r]));
      std::vector<double> alone = rights[r];
      factor.solve(alone);
      expect_same_bits(alone, together[r]);
    }
    // Again, with the forward solutions kept from the call before, one
    // element changed.
    together = rights;
    together[1][4] = 0.5;
    factor.solve_together(pointers);
    std::vector<double> changed = rights[1];
    changed[4] = 0.5;
    expect_same_bits(together[1], textbook_solve(p, members, changed));
    expect_same_bits(together[0], textbook_solve(p, members, rights[0]));
  }
}

}  // namespace
}  // namespace contribuciones
