#include "contribuciones/active_set.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/code_page_text.h"
#include "common/fatal_error.h"
#include "common/platform.h"
#include "contribuciones/wider_vectors.h"

namespace contribuciones {

namespace {

using std::size_t;

size_t at(int i) { return static_cast<size_t>(i); }

// whole[k] += H(i, k) c_i for the members i in turn (any candidates), k in
// [from, to). Eight members' terms go into each element in one pass, in
// their order: the sums of one member at a time, each element read and
// written an eighth as often.
HERD_WIDER_VECTORS void add_free_terms_between(const ContributionProblem& problem, const std::vector<int>& members,
                                               const std::vector<double>& c, std::vector<double>& whole, int from,
                                               int to) {
  double* out = whole.data();
  constexpr std::size_t kTogether = 8;
  std::size_t u = 0;
  for (; u + kTogether <= members.size(); u += kTogether) {
    const float* r[kTogether];
    double cs[kTogether];
    for (std::size_t t = 0; t < kTogether; ++t) {
      r[t] = problem.h.dense_row(members[u + t]);
      cs[t] = c[at(members[u + t])];
    }
    for (int k = from; k < to; ++k) {
      double sum = out[k];
      for (std::size_t t = 0; t < kTogether; ++t) sum += static_cast<double>(r[t][k]) * cs[t];
      out[k] = sum;
    }
  }
  for (; u < members.size(); ++u) {
    const float* row = problem.h.dense_row(members[u]);
    const double ci = c[at(members[u])];
    for (int k = from; k < to; ++k) out[k] += static_cast<double>(row[k]) * ci;
  }
}

// The same over every k (H held whole). Each element's sum is its own, taken in the
// members' order, so the columns are shared out among threads when the
// work is large: the same sums to the bit with any number of threads.
void add_free_terms(const ContributionProblem& problem, const std::vector<int>& members,
                    const std::vector<double>& c, std::vector<double>& whole, ColumnWorkers& workers) {
  constexpr double kWorkForAThread = 1 << 20;  // elements of H read
  constexpr int kMostThreads = 8;
  const double work = static_cast<double>(members.size()) * static_cast<double>(problem.n);
  const int threads = std::clamp(static_cast<int>(work / kWorkForAThread), 1,
                                 std::min(kMostThreads, herd::platform::usable_processors()));
  if (threads == 1) return add_free_terms_between(problem, members, c, whole, 0, problem.n);
  workers.run(problem.n, threads,
              [&](int from, int to) { add_free_terms_between(problem, members, c, whole, from, to); });
}

// The gradient Hc at the held candidates that may be freed: what H times
// the candidates held at their upper bounds gives (held_product), then each
// free candidate's term, in the order of the factor's members. When H is
// held sparse, only the terms of its elements that are not 0 are added: a term
// 0 * c leaves a sum as it is, or changes only the sign of a zero, which no
// comparison of a multiplier sees. When the held candidates are few, only
// their elements of each free candidate's row are read; otherwise the whole
// rows are, as that runs faster.
std::vector<double> held_gradients(const ContributionProblem& problem, const std::vector<int>& members,
                                   const std::vector<double>& c, const std::vector<double>& held_product,
                                   const std::vector<int>& needed, ColumnWorkers& workers) {
  std::vector<double> gradient;
  for (int j : needed) gradient.push_back(held_product[at(j)]);
  if (problem.h.sparse()) {
    // A member related to no other candidate adds nothing to a held one.
    std::vector<int> slot;
    for (int i : members) {
      if (problem.h.unrelated(i)) continue;
      if (slot.empty()) {
        slot.assign(at(problem.n), -1);
        for (size_t u = 0; u < needed.size(); ++u) slot[at(needed[u])] = static_cast<int>(u);
      }
      const double ci = c[at(i)];
      problem.h.for_each_in_row(i, [&](int k, float element) {
        if (slot[at(k)] >= 0) gradient[at(slot[at(k)])] += static_cast<double>(element) * ci;
      });
    }
    return gradient;
  }
  if (needed.size() * 2 < at(problem.n)) {
    for (int i : members) {
      const float* row = problem.h.dense_row(i);
      const double ci = c[at(i)];
      for (size_t u = 0; u < needed.size(); ++u) gradient[u] += static_cast<double>(row[needed[u]]) * ci;
    }
    return gradient;
  }
  std::vector<double> whole = held_product;
  add_free_terms(problem, members, c, whole, workers);
  for (size_t u = 0; u < needed.size(); ++u) gradient[u] = whole[at(needed[u])];
  return gradient;
}

}  // namespace

ActiveSetSolver::ActiveSetSolver(const ContributionProblem& problem)
    : problem_(problem),
      factor_(problem),
      c_(at(problem.n), 0.0),
      held_(at(problem.n), Held::lower),
      fixed_group_(kGroups, false),
      held_product_(at(problem.n), 0.0) {
  const long long most = most_season_litters(problem.group, problem.most);
  if (problem.litters <= 0 || (most >= 0 && most < problem.litters)) {
    throw std::logic_error("ActiveSetSolver: no plan keeps the bounds");
  }
  for (int g = 0; g < kGroups; ++g) start_group(g);
  refresh_held_product();
}

void ActiveSetSolver::start_group(int group) {
  std::vector<int> members;
  for (int i = 0; i < problem_.n; ++i) {
    if (problem_.group[at(i)] == group) members.push_back(i);
  }
  if (members.empty()) throw std::logic_error("ActiveSetSolver: a group without candidates");
  const double half_litter = 0.5 / static_cast<double>(problem_.litters);  // one litter's contribution
  // At capacity all members sit at their upper bounds and none is free, so free_minimum finds no
  // multiplier for this group's sum. fixed_group_ keeps solve from judging or releasing them.
  if (group_at_capacity(problem_, group)) {
    fixed_group_[at(group)] = true;
    for (int i : members) {
      c_[at(i)] = problem_.upper[at(i)];
      held_[at(i)] = Held::upper;
    }
    return;
  }
  // A candidate without a litter limit (a negative `most`) can take the whole group total alone;
  // the one with the smallest diagonal element is chosen.
  int least = -1;
  for (int i : members) {
    if (problem_.most[at(i)] >= 0) continue;
    if (least < 0 || problem_.at(i, i) < problem_.at(least, least)) least = i;
  }
  if (least >= 0) {
    c_[at(least)] = problem_.total[group];
    held_[at(least)] = Held::free;
    factor_.add(least);
    return;
  }
  // All members have limits here, so litters are dealt out in order. With 10 litters and limits 4,
  // 4 and 4, two go to their upper bounds and the third stays free with 2.
  long long left = problem_.litters;
  for (size_t k = 0; k < members.size() && left > 0; ++k) {
    const int i = members[k];
    const long long most = problem_.most[at(i)];
    if (left > most) {
      c_[at(i)] = problem_.upper[at(i)];
      held_[at(i)] = Held::upper;
      left -= most;
    } else if (left < most) {
      c_[at(i)] = static_cast<double>(left) * half_litter;
      held_[at(i)] = Held::free;
      factor_.add(i);
      left = 0;
    } else {  // the next one takes half a litter, so that both are free
      // With 10 litters and limits 4, 6 and 3, the second would land exactly on its bound; it gets
      // 5.5 litters instead and the third 0.5.
      const int next = members[k + 1];
      c_[at(i)] = (static_cast<double>(left) - 0.5) * half_litter;
      c_[at(next)] = 0.5 * half_litter;
      held_[at(i)] = held_[at(next)] = Held::free;
      factor_.add(i);
      factor_.add(next);
      left = 0;
    }
  }
}

// Each element sums the rows of the candidates at their upper bounds in
// their order: when H is held whole, as the free terms are, shared out by
// columns.
void ActiveSetSolver::refresh_held_product() {
  std::fill(held_product_.begin(), held_product_.end(), 0.0);
  std::vector<int> at_upper;
  for (int j = 0; j < problem_.n; ++j) {
    if (held_[at(j)] == Held::upper) at_upper.push_back(j);
  }
  if (!problem_.h.sparse()) return add_free_terms(problem_, at_upper, c_, held_product_, workers_);
  for (int j : at_upper) {
    const double u = c_[at(j)];
    problem_.h.for_each_in_row(j,
                               [&](int i, float element) { held_product_[at(i)] += static_cast<double>(element) * u; });
  }
}

int ActiveSetSolver::free_in_group(int group) const {
  int count = 0;
  for (int i : factor_.members()) count += problem_.group[at(i)] == group ? 1 : 0;
  return count;
}

ActiveSetSolver::FreePoint ActiveSetSolver::free_minimum(double weight, bool held_terms) const {
  const std::vector<int>& members = factor_.members();
  const size_t m = members.size();
  FreePoint point;
  std::vector<double> z(m);
  for (size_t k = 0; k < m; ++k) {
    const int i = members[k];
    z[k] = weight * problem_.merit[at(i)] - (held_terms ? held_product_[at(i)] : 0.0);
  }

  std::vector<int> groups;  // the groups with free candidates
  std::vector<std::vector<double>> y;
  for (int g = 0; g < kGroups; ++g) {
    std::vector<double> e(m, 0.0);
    bool any = false;
    for (size_t k = 0; k < m; ++k) {
      if (problem_.group[at(members[k])] == g) e[k] = 1.0, any = true;
    }
    if (!any) continue;
    groups.push_back(g);
    y.push_back(std::move(e));
  }
  std::vector<std::vector<double>*> together = {&z};
  for (auto& e : y) together.push_back(&e);
  factor_.solve_together(together);
  double target[kGroups] = {0.0, 0.0};
  if (held_terms) {
    for (int g = 0; g < kGroups; ++g) target[g] = problem_.total[g];
    for (int j = 0; j < problem_.n; ++j) {
      if (held_[at(j)] == Held::upper) target[problem_.group[at(j)]] -= c_[at(j)];
    }
  }
  // S nu = E z - t, S = E H_FF^-1 E'.
  const size_t q = groups.size();
  double s[kGroups][kGroups] = {{0.0, 0.0}, {0.0, 0.0}};
  double rhs[kGroups] = {0.0, 0.0};
  for (size_t a = 0; a < q; ++a) {
    // Summed in locals: the same additions in the same order.
    double sum_z = 0.0;
    double sum_y[kGroups] = {0.0, 0.0};
    for (size_t k = 0; k < m; ++k) {
      if (problem_.group[at(members[k])] != groups[a]) continue;
      sum_z += z[k];
      for (size_t b = 0; b < q; ++b) sum_y[b] += y[b][k];
    }
    rhs[a] = sum_z - target[groups[a]];
    for (size_t b = 0; b < q; ++b) s[a][b] = sum_y[b];
  }
  double nu[kGroups] = {0.0, 0.0};
  if (q == 1) {
    nu[0] = rhs[0] / s[0][0];
  } else if (q == 2) {
    const double det = s[0][0] * s[1][1] - s[0][1] * s[1][0];
    nu[0] = (rhs[0] * s[1][1] - s[0][1] * rhs[1]) / det;
    nu[1] = (s[0][0] * rhs[1] - s[1][0] * rhs[0]) / det;
  }
  point.x = std::move(z);
  for (size_t a = 0; a < q; ++a) {
    for (size_t k = 0; k < m; ++k) point.x[k] -= nu[a] * y[a][k];
    point.nu[groups[a]] = nu[a];
  }
  return point;
}

void ActiveSetSolver::hold(int position, Held side) {
  const int i = factor_.members()[at(position)];
  c_[at(i)] = side == Held::upper ? problem_.upper[at(i)] : 0.0;
  held_[at(i)] = side;
  factor_.remove(position);
  if (side == Held::upper) {
    const double u = c_[at(i)];
    problem_.h.for_each_in_row(i,
                               [&](int k, float element) { held_product_[at(k)] += static_cast<double>(element) * u; });
  }
}

void ActiveSetSolver::release(int candidate) {
  if (held_[at(candidate)] == Held::upper) {
    const double u = c_[at(candidate)];
    problem_.h.for_each_in_row(candidate,
                               [&](int k, float element) { held_product_[at(k)] -= static_cast<double>(element) * u; });
  }
  held_[at(candidate)] = Held::free;
  factor_.add(candidate);
}

void ActiveSetSolver::solve(double weight) {
  double largest_merit = 0.0;
  for (double g : problem_.merit) largest_merit = std::max(largest_merit, std::fabs(g));
  const double tolerance = 1e-13 * (1.0 + weight * largest_merit);
  const long long most_steps = 20LL * problem_.n + 1000;
  bool last_step_empty = false;
  for (long long step = 0;; ++step) {
    if (step > most_steps) {
      throw herd::FatalError("El cálculo de las contribuciones no termina; no se escribe ningún fichero."_cp);
    }
    ++steps_;
    const std::vector<int>& members = factor_.members();
    const FreePoint point = free_minimum(weight, true);
    const int free_boars = free_in_group(kBoars);
    const int free_sows = free_in_group(kSows);

    // How far towards the free minimum before a bound.
    double alpha = 1.0;
    int blocking = -1;
    Held side = Held::lower;
    for (size_t k = 0; k < members.size(); ++k) {
      const int i = members[k];
      if ((problem_.group[at(i)] == kBoars ? free_boars : free_sows) < 2) continue;
      const double p = point.x[k] - c_[at(i)];
      double reach = alpha;
      Held meets = Held::lower;
      if (point.x[k] < 0.0) {
        reach = c_[at(i)] / -p;
      } else if (point.x[k] > problem_.upper[at(i)]) {
        reach = (problem_.upper[at(i)] - c_[at(i)]) / p;
        meets = Held::upper;
      } else {
        continue;
      }
      reach = std::max(0.0, reach);
      if (reach < alpha || (reach == alpha && blocking >= 0 && i < members[at(blocking)])) {
        alpha = reach;
        blocking = static_cast<int>(k);
        side = meets;
      }
    }
    if (blocking >= 0) {
      for (size_t k = 0; k < members.size(); ++k) {
        const int i = members[k];
        const double moved = c_[at(i)] + alpha * (point.x[k] - c_[at(i)]);
        c_[at(i)] = std::clamp(moved, 0.0, problem_.upper[at(i)]);
      }
      last_step_empty = alpha == 0.0;
      hold(blocking, side);
      continue;
    }
    for (size_t k = 0; k < members.size(); ++k) c_[at(members[k])] = point.x[k];

    // The multipliers of the held candidates.
    std::vector<int> needed;
    for (int j = 0; j < problem_.n; ++j) {
      if (held_[at(j)] != Held::free && !fixed_group_[at(problem_.group[at(j)])]) needed.push_back(j);
    }
    const std::vector<double> gradient = held_gradients(problem_, members, c_, held_product_, needed, workers_);
    int worst = -1;
    double worst_violation = tolerance;
    for (size_t u = 0; u < needed.size(); ++u) {
      const int j = needed[u];
      const int g = problem_.group[at(j)];
      const double multiplier = gradient[u] - weight * problem_.merit[at(j)] + point.nu[g];
      const double violation = held_[at(j)] == Held::lower ? -multiplier : multiplier;
      if (violation > worst_violation) {
        worst = j;
        worst_violation = violation;
        if (last_step_empty) break;
      }
    }
    if (worst < 0) break;
    last_step_empty = false;
    release(worst);
  }
  // The products held since the start were summed step by step: once more
  // from scratch, and the free point with them.
  refresh_held_product();
  const FreePoint point = free_minimum(weight, true);
  const std::vector<int>& members = factor_.members();
  for (size_t k = 0; k < members.size(); ++k) {
    const int i = members[k];
    c_[at(i)] = std::clamp(point.x[k], 0.0, problem_.upper[at(i)]);
  }
}

// Tells whether the current solution stays optimal as the weight grows. While the held set is
// unchanged everything is linear in the weight, so it is enough that the free contributions do not
// move and no held multiplier drifts towards the wrong sign.
bool ActiveSetSolver::settled_for_larger_weights() const {
  const FreePoint rate = free_minimum(1.0, false);
  for (double x : rate.x) {
    if (std::fabs(x) > 1e-14) return false;
  }
  for (int j = 0; j < problem_.n; ++j) {
    const int g = problem_.group[at(j)];
    if (held_[at(j)] == Held::free || fixed_group_[at(g)]) continue;
    const double growth = -problem_.merit[at(j)] + rate.nu[g];
    if (held_[at(j)] == Held::lower ? growth < -1e-14 : growth > 1e-14) return false;
  }
  return true;
}

// For the present held set, c = at_zero + weight * slope, with slope zero for held candidates. The
// line is the solution only for weights that keep this set, so at_zero itself may lie outside the
// bounds.
void ActiveSetSolver::line_in_weight(std::vector<double>& at_zero, std::vector<double>& slope) const {
  at_zero = c_;
  slope.assign(at(problem_.n), 0.0);
  const FreePoint base = free_minimum(0.0, true);
  const FreePoint rate = free_minimum(1.0, false);
  const std::vector<int>& members = factor_.members();
  for (size_t k = 0; k < members.size(); ++k) {
    at_zero[at(members[k])] = base.x[k];
    slope[at(members[k])] = rate.x[k];
  }
}

}  // namespace contribuciones
