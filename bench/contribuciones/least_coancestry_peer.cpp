// The season's contributions by Ipopt on the sparse form A = T D T' of the
// relationships: a whole process, to be timed beside contribuciones.
//
//   least_coancestry_peer [--inverse] [K [RATE%]]    (in a folder holding genea.dat)
//
// The candidates are those contribuciones takes: with contribuciones.txt its
// bounds and merits, without it every active boar and sow, a sow at most one
// of the season's K litters (K the number of sows when not given), a boar
// without bound. T = (I - P)^-1, P holding 1/2 at each known parent, D the
// Mendelian variances of the candidates and their ancestors (the kinship
// floor's Meuwissen–Luo, in double). With w = T'c, that is (I - P)'w = c
// (c 0 at an ancestor that is no candidate), c'Ac = w'Dw, so
//
//   minimise 1/2 w'Dw  subject to  (I - P)'w = c, 0 <= c <= most / 2K,
//            the boars' c summing to 1/2 and the sows' c to 1/2;
//
// with merits it is the greatest merit'c with 1/2 w'Dw at most the ceiling
// that contribuciones sets (the coancestry of equal contributions raised by
// the rate, 1 % when not given). Every matrix is a few elements a row.
// With --inverse (without merits) the other sparse form, over A^-1 (each
// animal, its parents and the inbreeding of its parents):
//
//   minimise 1/2 c'P'y  subject to  A^-1 y = P c, the same bounds and sums,
//
// P the candidates' columns of the identity: it runs longer on a herd with
// a pedigree, but not on founders, where A^-1 is the identity.
// Prints the least coancestry (or the mean merit and its coancestry) and the
// solver's status.
#include <IpIpoptApplication.hpp>
#include <IpTNLP.hpp>

#include <cstdio>
#include <filesystem>
#include <map>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bench/peer_herd.h"
#include "common/console.h"
#include "common/input_file.h"
#include "contribuciones/candidates.h"
#include "kinship/inbreeding.h"
#include "kinship/pedigree_of_chosen.h"

namespace {

using Ipopt::Index;
using Ipopt::Number;

struct SparseForm {
  int animals = 0;                   // the candidates and their ancestors, places 1..animals
  std::vector<kinship::Parents> parents;  // by place
  std::vector<double> mendelian;     // D by place
  std::vector<int> candidate_place;  // candidate -> place
  std::vector<int> group;            // 0 boars, 1 sows
  std::vector<double> upper;         // the most contribution
  std::vector<double> lower;         // 0, or the upper bound in a group held at its bounds
  std::vector<double> merit;
  bool with_merits = false;
  double ceiling = 0.0;              // on 1/2 w'Dw, with merits
};

contribuciones::Candidates candidates_of_this_folder(const kinship::AnimalTable& table) {
  if (!std::filesystem::exists(contribuciones::kListFileName)) return contribuciones::all_candidates(table);
  std::istringstream keyboard;
  std::ostringstream screen;
  herd::Console console(keyboard, screen, std::cerr);
  herd::InputFile list(contribuciones::kListFileName);
  return contribuciones::listed_candidates(table, list, console);
}

// w = T'c by one sweep from the youngest animal up: each w_i is whole once
// its offspring's halves are in.
std::vector<double> through_pedigree(const SparseForm& form, const std::vector<double>& c) {
  std::vector<double> w(static_cast<std::size_t>(form.animals) + 1, 0.0);
  for (std::size_t k = 0; k < c.size(); ++k) w[static_cast<std::size_t>(form.candidate_place[k])] += c[k];
  for (int i = form.animals; i >= 1; --i) {
    const kinship::Parents p = form.parents[static_cast<std::size_t>(i)];
    if (p.sire > 0) w[static_cast<std::size_t>(p.sire)] += 0.5 * w[static_cast<std::size_t>(i)];
    if (p.dam > 0) w[static_cast<std::size_t>(p.dam)] += 0.5 * w[static_cast<std::size_t>(i)];
  }
  return w;
}

double half_w_d_w(const SparseForm& form, const Number* w) {
  double sum = 0.0;
  for (int i = 1; i <= form.animals; ++i) sum += form.mendelian[static_cast<std::size_t>(i)] * w[i - 1] * w[i - 1];
  return 0.5 * sum;
}

// A group whose bounds add up to the season's litters exactly has each
// candidate at its bound, as contribuciones holds it: fixed here too, as an
// interior point cannot start inside bounds that leave no room.
void hold_groups_at_capacity(const contribuciones::Candidates& candidates, long long litters, SparseForm& form) {
  std::size_t first = 0;
  for (const auto* group : {&candidates.boars, &candidates.sows}) {
    long long sum = 0;
    bool bounded = true;
    for (const auto& c : *group) {
      bounded = bounded && c.most >= 0;
      sum += c.most;
    }
    if (bounded && sum == litters) {
      for (std::size_t k = first; k < first + group->size(); ++k) form.lower[k] = form.upper[k];
    }
    first += group->size();
  }
}

SparseForm sparse_form(long long litters, double rate) {
  const kinship::AnimalTable table = bench::herd_of_this_folder();
  const contribuciones::Candidates candidates = candidates_of_this_folder(table);
  std::vector<int> rows;
  SparseForm form;
  if (litters <= 0) litters = static_cast<long long>(candidates.sows.size());
  for (int g = 0; g < 2; ++g) {
    for (const auto& c : g == 0 ? candidates.boars : candidates.sows) {
      rows.push_back(c.row);
      form.group.push_back(g);
      form.upper.push_back(c.most < 0 ? 1e19 : static_cast<double>(c.most) / (2.0 * static_cast<double>(litters)));
      form.lower.push_back(0.0);
      form.merit.push_back(c.merit);
      form.with_merits = form.with_merits || c.merit != 0.0;
    }
  }
  hold_groups_at_capacity(candidates, litters, form);
  const kinship::PedigreeOfChosen part = kinship::pedigree_of_chosen(table, rows);
  form.animals = part.animal_count();
  form.parents = part.parents;
  form.mendelian = kinship::meuwissen_luo(part.parents).mendelian;
  form.candidate_place = part.chosen_place;
  if (form.with_merits) {
    int count[2] = {0, 0};
    for (int g : form.group) ++count[g];
    std::vector<double> equal;
    for (int g : form.group) equal.push_back(0.5 / count[g]);
    const std::vector<double> w = through_pedigree(form, equal);
    const double equal_coancestry = half_w_d_w(form, w.data() + 1);
    form.ceiling = equal_coancestry + rate * (1.0 - equal_coancestry);
  }
  return form;
}

// The bounds of both forms: the candidates' contributions first, the
// animals' variables free; each animal's row of the constraints 0, the two
// sums 1/2.
void season_bounds(const SparseForm& form, Index n, Number* xl, Number* xu, Number* gl, Number* gu) {
  const auto candidates = static_cast<Index>(form.group.size());
  for (Index i = 0; i < n; ++i) {
    xl[i] = i < candidates ? form.lower[static_cast<std::size_t>(i)] : -1e19;
    xu[i] = i < candidates ? form.upper[static_cast<std::size_t>(i)] : 1e19;
  }
  for (Index j = 0; j < form.animals + 2; ++j) gl[j] = gu[j] = j < form.animals ? 0.0 : 0.5;
}

// Variables: c (n candidates), then w (the animals, place i at n + i - 1).
// Constraints: the rows of (I - P)'w - c = 0, one per animal; the two sums;
// with merits the ceiling.
class SeasonProblem : public Ipopt::TNLP {
 public:
  explicit SeasonProblem(const SparseForm& form) : form_(form), n_(static_cast<int>(form.group.size())) {
    candidate_at_.assign(static_cast<std::size_t>(form.animals) + 1, -1);
    for (int k = 0; k < n_; ++k) candidate_at_[static_cast<std::size_t>(form.candidate_place[k])] = k;
    for (int i = 1; i <= form.animals; ++i) {
      const kinship::Parents p = form.parents[static_cast<std::size_t>(i)];
      if (p.sire > 0) links_ += 1;
      if (p.dam > 0) links_ += 1;
    }
  }
  double objective = 0.0;
  std::vector<double> c;

  bool get_nlp_info(Index& n, Index& m, Index& nnz_jac, Index& nnz_hess, IndexStyleEnum& style) override {
    n = n_ + form_.animals;
    m = form_.animals + 2 + (form_.with_merits ? 1 : 0);
    nnz_jac = form_.animals + links_ + n_ + n_ + (form_.with_merits ? form_.animals : 0);
    nnz_hess = form_.animals;
    style = C_STYLE;
    return true;
  }
  bool get_bounds_info(Index n, Number* xl, Number* xu, Index m, Number* gl, Number* gu) override {
    season_bounds(form_, n, xl, xu, gl, gu);
    if (form_.with_merits) gl[m - 1] = -1e19, gu[m - 1] = form_.ceiling;
    return true;
  }
  bool get_starting_point(Index, bool, Number* x, bool, Number*, Number*, Index, bool, Number*) override {
    int count[2] = {0, 0};
    for (int g : form_.group) ++count[g];
    std::vector<double> equal;
    for (int k = 0; k < n_; ++k) equal.push_back(std::min(0.5 / count[form_.group[k]], form_.upper[k]));
    const std::vector<double> w = through_pedigree(form_, equal);
    for (int k = 0; k < n_; ++k) x[k] = equal[static_cast<std::size_t>(k)];
    for (int i = 1; i <= form_.animals; ++i) x[n_ + i - 1] = w[static_cast<std::size_t>(i)];
    return true;
  }
  bool eval_f(Index, const Number* x, bool, Number& f) override {
    if (!form_.with_merits) {
      f = half_w_d_w(form_, x + n_);
      return true;
    }
    f = 0.0;
    for (int k = 0; k < n_; ++k) f -= form_.merit[static_cast<std::size_t>(k)] * x[k];
    return true;
  }
  bool eval_grad_f(Index n, const Number* x, bool, Number* g) override {
    for (Index i = 0; i < n; ++i) g[i] = 0.0;
    if (form_.with_merits) {
      for (int k = 0; k < n_; ++k) g[k] = -form_.merit[static_cast<std::size_t>(k)];
      return true;
    }
    for (int i = 1; i <= form_.animals; ++i) g[n_ + i - 1] = form_.mendelian[static_cast<std::size_t>(i)] * x[n_ + i - 1];
    return true;
  }
  bool eval_g(Index, const Number* x, bool, Index m, Number* g) override {
    for (Index j = 0; j < m; ++j) g[j] = 0.0;
    const Number* w = x + n_;
    for (int i = 1; i <= form_.animals; ++i) {
      g[i - 1] += w[i - 1];
      const kinship::Parents p = form_.parents[static_cast<std::size_t>(i)];
      if (p.sire > 0) g[p.sire - 1] -= 0.5 * w[i - 1];
      if (p.dam > 0) g[p.dam - 1] -= 0.5 * w[i - 1];
    }
    for (int k = 0; k < n_; ++k) {
      g[form_.candidate_place[static_cast<std::size_t>(k)] - 1] -= x[k];
      g[form_.animals + form_.group[static_cast<std::size_t>(k)]] += x[k];
    }
    if (form_.with_merits) g[m - 1] = half_w_d_w(form_, w);
    return true;
  }
  bool eval_jac_g(Index, const Number* x, bool, Index m, Index, Index* rows, Index* cols, Number* values) override {
    Index e = 0;
    for (int i = 1; i <= form_.animals; ++i) {
      const kinship::Parents p = form_.parents[static_cast<std::size_t>(i)];
      const int parent[2] = {p.sire, p.dam};
      if (values == nullptr) {
        rows[e] = i - 1, cols[e] = n_ + i - 1, ++e;
        for (int q : parent) {
          if (q > 0) rows[e] = q - 1, cols[e] = n_ + i - 1, ++e;
        }
      } else {
        values[e++] = 1.0;
        for (int q : parent) {
          if (q > 0) values[e++] = -0.5;
        }
      }
    }
    for (int k = 0; k < n_; ++k) {
      if (values == nullptr) {
        rows[e] = form_.candidate_place[static_cast<std::size_t>(k)] - 1, cols[e] = k, ++e;
        rows[e] = form_.animals + form_.group[static_cast<std::size_t>(k)], cols[e] = k, ++e;
      } else {
        values[e++] = -1.0;
        values[e++] = 1.0;
      }
    }
    if (form_.with_merits) {
      for (int i = 1; i <= form_.animals; ++i) {
        if (values == nullptr) {
          rows[e] = m - 1, cols[e] = n_ + i - 1, ++e;
        } else {
          values[e++] = form_.mendelian[static_cast<std::size_t>(i)] * x[n_ + i - 1];
        }
      }
    }
    return true;
  }
  bool eval_h(Index, const Number*, bool, Number factor, Index m, const Number* lambda, bool, Index, Index* rows,
              Index* cols, Number* values) override {
    if (values == nullptr) {
      for (int i = 1; i <= form_.animals; ++i) rows[i - 1] = cols[i - 1] = n_ + i - 1;
      return true;
    }
    const double scale = form_.with_merits ? lambda[m - 1] : factor;
    for (int i = 1; i <= form_.animals; ++i) values[i - 1] = scale * form_.mendelian[static_cast<std::size_t>(i)];
    return true;
  }
  void finalize_solution(Ipopt::SolverReturn, Index, const Number* x, const Number*, const Number*, Index,
                         const Number*, const Number*, Number f, const Ipopt::IpoptData*,
                         Ipopt::IpoptCalculatedQuantities*) override {
    objective = f;
    c.assign(x, x + n_);
  }

 private:
  const SparseForm& form_;
  int n_;
  int links_ = 0;
  std::vector<int> candidate_at_;
};

// The form over A^-1. Variables: c (n candidates), then y (the animals,
// place i at n + i - 1). Constraints: the rows of A^-1 y - P c = 0, then the
// two sums.
class InverseProblem : public Ipopt::TNLP {
 public:
  explicit InverseProblem(const SparseForm& form) : form_(form), n_(static_cast<int>(form.group.size())) {
    for (int i = 1; i <= form.animals; ++i) {
      const kinship::Parents p = form.parents[static_cast<std::size_t>(i)];
      const double alpha = 1.0 / form.mendelian[static_cast<std::size_t>(i)];
      std::vector<std::pair<int, double>> terms = {{i - 1, 1.0}};
      if (p.sire > 0) terms.push_back({p.sire - 1, -0.5});
      if (p.dam > 0) terms.push_back({p.dam - 1, -0.5});
      for (const auto& [a, wa] : terms) {
        for (const auto& [b, wb] : terms) inverse_[{a, b}] += alpha * wa * wb;
      }
    }
  }
  double objective = 0.0;

  bool get_nlp_info(Index& n, Index& m, Index& nnz_jac, Index& nnz_hess, IndexStyleEnum& style) override {
    n = n_ + form_.animals;
    m = form_.animals + 2;
    nnz_jac = static_cast<Index>(inverse_.size()) + n_ + n_;
    nnz_hess = n_;
    style = C_STYLE;
    return true;
  }
  bool get_bounds_info(Index n, Number* xl, Number* xu, Index m, Number* gl, Number* gu) override {
    season_bounds(form_, n, xl, xu, gl, gu);
    return true;
  }
  bool get_starting_point(Index n, bool, Number* x, bool, Number*, Number*, Index, bool, Number*) override {
    int count[2] = {0, 0};
    for (int g : form_.group) ++count[g];
    for (Index i = 0; i < n; ++i) {
      x[i] = i < n_ ? std::min(0.5 / count[form_.group[static_cast<std::size_t>(i)]], form_.upper[static_cast<std::size_t>(i)])
                    : 0.0;
    }
    return true;
  }
  bool eval_f(Index, const Number* x, bool, Number& f) override {
    f = 0.0;
    for (int k = 0; k < n_; ++k) f += 0.5 * x[k] * x[n_ + place(k) - 1];
    return true;
  }
  bool eval_grad_f(Index n, const Number* x, bool, Number* g) override {
    for (Index i = 0; i < n; ++i) g[i] = 0.0;
    for (int k = 0; k < n_; ++k) {
      g[k] = 0.5 * x[n_ + place(k) - 1];
      g[n_ + place(k) - 1] = 0.5 * x[k];
    }
    return true;
  }
  bool eval_g(Index, const Number* x, bool, Index m, Number* g) override {
    for (Index j = 0; j < m; ++j) g[j] = 0.0;
    for (const auto& [at, value] : inverse_) g[at.first] += value * x[n_ + at.second];
    for (int k = 0; k < n_; ++k) {
      g[place(k) - 1] -= x[k];
      g[form_.animals + form_.group[static_cast<std::size_t>(k)]] += x[k];
    }
    return true;
  }
  bool eval_jac_g(Index, const Number*, bool, Index, Index, Index* rows, Index* cols, Number* values) override {
    Index e = 0;
    if (values == nullptr) {
      for (const auto& [at, value] : inverse_) rows[e] = at.first, cols[e] = n_ + at.second, ++e;
      for (int k = 0; k < n_; ++k) rows[e] = place(k) - 1, cols[e] = k, ++e;
      for (int k = 0; k < n_; ++k) rows[e] = form_.animals + form_.group[static_cast<std::size_t>(k)], cols[e] = k, ++e;
      return true;
    }
    for (const auto& [at, value] : inverse_) values[e++] = value;
    for (int k = 0; k < n_; ++k) values[e++] = -1.0;
    for (int k = 0; k < n_; ++k) values[e++] = 1.0;
    return true;
  }
  bool eval_h(Index, const Number*, bool, Number factor, Index, const Number*, bool, Index, Index* rows, Index* cols,
              Number* values) override {
    for (int k = 0; k < n_; ++k) {
      if (values == nullptr) {
        rows[k] = n_ + place(k) - 1;  // the lower triangle: y's index is the larger
        cols[k] = k;
      } else {
        values[k] = 0.5 * factor;
      }
    }
    return true;
  }
  void finalize_solution(Ipopt::SolverReturn, Index, const Number*, const Number*, const Number*, Index,
                         const Number*, const Number*, Number f, const Ipopt::IpoptData*,
                         Ipopt::IpoptCalculatedQuantities*) override {
    objective = f;
  }

 private:
  int place(int k) const { return form_.candidate_place[static_cast<std::size_t>(k)]; }

  const SparseForm& form_;
  int n_;
  std::map<std::pair<int, int>, double> inverse_;  // A^-1, both halves, places 0-based
};

}  // namespace

int main(int argc, char** argv) {
  const bool inverse = argc > 1 && std::string(argv[1]) == "--inverse";
  if (inverse) --argc, ++argv;
  const long long litters = argc > 1 ? std::stoll(argv[1]) : 0;
  const double rate = (argc > 2 ? std::stod(argv[2]) : 1.0) / 100.0;
  const SparseForm form = sparse_form(litters, rate);
  if (inverse && form.with_merits) {
    std::fprintf(stderr, "least_coancestry_peer: --inverse is for the least coancestry, without merits\n");
    return 2;
  }
  Ipopt::SmartPtr<SeasonProblem> problem = new SeasonProblem(form);
  Ipopt::SmartPtr<InverseProblem> over_inverse = new InverseProblem(form);
  Ipopt::SmartPtr<Ipopt::IpoptApplication> app = IpoptApplicationFactory();
  app->Options()->SetIntegerValue("print_level", 0);
  // 1e-12: the interior point's gap then falls below the eighth decimal that
  // contribuciones prints (at 1e-10 it is about 4e-8 on the 50,000-animal herd).
  app->Options()->SetNumericValue("tol", 1e-12);
  app->Options()->SetNumericValue("bound_relax_factor", 0.0);  // the bounds as they are
  // MUMPS's approximate minimum fill for the form over D: with METIS or
  // SCOTCH, which it picks by itself, it takes 500 times as long on 5000
  // founders and 1.7 times on the 50,000-animal herd; with AMD or QAMD 1.2
  // times there. The form over A^-1 runs fastest with its own choice.
  if (!inverse) app->Options()->SetIntegerValue("mumps_pivot_order", 2);
  app->Options()->SetStringValue("jac_c_constant", "yes");
  if (!form.with_merits) {
    app->Options()->SetStringValue("hessian_constant", "yes");
    app->Options()->SetStringValue("jac_d_constant", "yes");
  }
  if (app->Initialize() != Ipopt::Solve_Succeeded) return 2;
  const Ipopt::ApplicationReturnStatus status =
      inverse ? app->OptimizeTNLP(over_inverse) : app->OptimizeTNLP(problem);
  const std::size_t n = form.group.size();
  if (form.with_merits) {
    std::vector<double> w = through_pedigree(form, problem->c);
    std::printf("mean merit %.8f  coancestry %.8f  ceiling %.8f", -problem->objective, half_w_d_w(form, w.data() + 1),
                form.ceiling);
  } else {
    std::printf("least coancestry %.8f", inverse ? over_inverse->objective : problem->objective);
  }
  std::printf("  (%zu candidates, %d animals, Ipopt status %d)\n", n, form.animals, static_cast<int>(status));
  return status == Ipopt::Solve_Succeeded || status == Ipopt::Solved_To_Acceptable_Level ? 0 : 1;
}
