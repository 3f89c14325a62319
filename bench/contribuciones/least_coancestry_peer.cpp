// The least coancestry of the season's candidates by Ipopt on the sparse form
// of the problem: a whole process, to be timed beside contribuciones.
//
//   least_coancestry_peer [K]    (in a folder holding genea.dat)
//
// Every active boar and sow is a candidate, as contribuciones takes them
// without contribuciones.txt: a sow at most one of the season's K litters
// (K the number of sows when not given), a boar without bound. With A = T D T' the relationship matrix of the
// whole herd-book and P the candidates' columns of the identity,
//
//   minimise 1/2 c'P'y  subject to  A^-1 y = P c, 0 <= c <= most / 2K,
//            the boars' c summing to 1/2 and the sows' c to 1/2,
//
// where A^-1 is sparse (each animal, its parents and the inbreeding of its
// parents) and so are the constraints and the Hessian. F comes from the
// kinship floor's Meuwissen–Luo, in double. Prints the least coancestry and the
// solver's status.
#include <IpIpoptApplication.hpp>
#include <IpTNLP.hpp>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/peer_herd.h"
#include "contribuciones/candidates.h"
#include "kinship/animal_table.h"
#include "kinship/inbreeding.h"

namespace {

using Ipopt::Index;
using Ipopt::Number;

struct SparseForm {
  int animals = 0;
  std::vector<int> candidate_row;                 // rows of genea.dat, 1-based
  std::vector<int> group;                         // 0 boars, 1 sows
  std::vector<double> upper;                      // the most contribution
  std::map<std::pair<int, int>, double> inverse;  // A^-1, both halves, rows 0-based
};

SparseForm sparse_form(long long litters) {
  const kinship::AnimalTable table = bench::herd_of_this_folder();
  const kinship::Inbreeding inbreeding = kinship::meuwissen_luo(table);
  const contribuciones::Candidates candidates = contribuciones::all_candidates(table);
  SparseForm form;
  form.animals = table.animal_count();
  if (litters <= 0) litters = static_cast<long long>(candidates.sows.size());
  for (int g = 0; g < 2; ++g) {
    for (const auto& c : g == 0 ? candidates.boars : candidates.sows) {
      form.candidate_row.push_back(c.row);
      form.group.push_back(g);
      form.upper.push_back(c.most < 0 ? 1e19 : static_cast<double>(c.most) / (2.0 * static_cast<double>(litters)));
    }
  }
  for (int i = 1; i <= form.animals; ++i) {
    const int parents[2] = {table[i].sire, table[i].dam};
    double d = 1.0;
    for (int p : parents) {
      if (p > 0) d -= 0.25 * (1.0 + inbreeding.coefficient[static_cast<std::size_t>(p)]);
    }
    const double alpha = 1.0 / d;
    std::vector<std::pair<int, double>> terms = {{i - 1, 1.0}};
    for (int p : parents) {
      if (p > 0) terms.push_back({p - 1, -0.5});
    }
    for (const auto& [a, wa] : terms) {
      for (const auto& [b, wb] : terms) form.inverse[{a, b}] += alpha * wa * wb;
    }
  }
  return form;
}

// Variables: c (n candidates), then y (N animals). Constraints: the N rows
// of A^-1 y - P c = 0, then the two sums.
class LeastCoancestry : public Ipopt::TNLP {
 public:
  explicit LeastCoancestry(const SparseForm& form) : form_(form), n_(static_cast<int>(form.candidate_row.size())) {
    candidate_at_.assign(static_cast<std::size_t>(form.animals), -1);
    for (int k = 0; k < n_; ++k) candidate_at_[static_cast<std::size_t>(form.candidate_row[k] - 1)] = k;
  }
  double optimum = 0.0;

  bool get_nlp_info(Index& n, Index& m, Index& nnz_jac, Index& nnz_hess, IndexStyleEnum& style) override {
    n = n_ + form_.animals;
    m = form_.animals + 2;
    nnz_jac = static_cast<Index>(form_.inverse.size()) + n_ + n_;
    nnz_hess = n_;
    style = C_STYLE;
    return true;
  }
  bool get_bounds_info(Index n, Number* xl, Number* xu, Index m, Number* gl, Number* gu) override {
    for (Index i = 0; i < n; ++i) {
      xl[i] = i < n_ ? 0.0 : -1e19;
      xu[i] = i < n_ ? form_.upper[static_cast<std::size_t>(i)] : 1e19;
    }
    for (Index j = 0; j < m; ++j) gl[j] = gu[j] = j < form_.animals ? 0.0 : 0.5;
    return true;
  }
  bool get_starting_point(Index n, bool, Number* x, bool, Number*, Number*, Index, bool, Number*) override {
    int count[2] = {0, 0};
    for (int g : form_.group) ++count[g];
    for (Index i = 0; i < n; ++i) x[i] = i < n_ ? 0.5 / count[form_.group[static_cast<std::size_t>(i)]] : 0.0;
    return true;
  }
  bool eval_f(Index, const Number* x, bool, Number& f) override {
    f = 0.0;
    for (int k = 0; k < n_; ++k) f += 0.5 * x[k] * x[n_ + form_.candidate_row[k] - 1];
    return true;
  }
  bool eval_grad_f(Index n, const Number* x, bool, Number* g) override {
    for (Index i = 0; i < n; ++i) g[i] = 0.0;
    for (int k = 0; k < n_; ++k) {
      g[k] = 0.5 * x[n_ + form_.candidate_row[k] - 1];
      g[n_ + form_.candidate_row[k] - 1] = 0.5 * x[k];
    }
    return true;
  }
  bool eval_g(Index, const Number* x, bool, Index m, Number* g) override {
    for (Index j = 0; j < m; ++j) g[j] = 0.0;
    for (const auto& [at, value] : form_.inverse) g[at.first] += value * x[n_ + at.second];
    for (int k = 0; k < n_; ++k) {
      g[form_.candidate_row[k] - 1] -= x[k];
      g[form_.animals + form_.group[k]] += x[k];
    }
    return true;
  }
  bool eval_jac_g(Index, const Number*, bool, Index, Index, Index* rows, Index* cols, Number* values) override {
    Index e = 0;
    if (values == nullptr) {
      for (const auto& [at, value] : form_.inverse) rows[e] = at.first, cols[e] = n_ + at.second, ++e;
      for (int k = 0; k < n_; ++k) rows[e] = form_.candidate_row[k] - 1, cols[e] = k, ++e;
      for (int k = 0; k < n_; ++k) rows[e] = form_.animals + form_.group[k], cols[e] = k, ++e;
      return true;
    }
    for (const auto& [at, value] : form_.inverse) values[e++] = value;
    for (int k = 0; k < n_; ++k) values[e++] = -1.0;
    for (int k = 0; k < n_; ++k) values[e++] = 1.0;
    return true;
  }
  bool eval_h(Index, const Number*, bool, Number factor, Index, const Number*, bool, Index, Index* rows, Index* cols,
              Number* values) override {
    for (int k = 0; k < n_; ++k) {
      if (values == nullptr) {
        rows[k] = n_ + form_.candidate_row[k] - 1;  // the lower triangle: y's index is the larger
        cols[k] = k;
      } else {
        values[k] = 0.5 * factor;
      }
    }
    return true;
  }
  void finalize_solution(Ipopt::SolverReturn, Index, const Number*, const Number*, const Number*, Index, const Number*,
                         const Number*, Number f, const Ipopt::IpoptData*, Ipopt::IpoptCalculatedQuantities*) override {
    optimum = f;
  }

 private:
  const SparseForm& form_;
  int n_;
  std::vector<int> candidate_at_;
};

}  // namespace

int main(int argc, char** argv) {
  const SparseForm form = sparse_form(argc > 1 ? std::stoll(argv[1]) : 0);
  Ipopt::SmartPtr<LeastCoancestry> problem = new LeastCoancestry(form);
  Ipopt::SmartPtr<Ipopt::IpoptApplication> app = IpoptApplicationFactory();
  app->Options()->SetIntegerValue("print_level", 0);
  app->Options()->SetNumericValue("tol", 1e-10);
  app->Options()->SetStringValue("hessian_constant", "yes");
  app->Options()->SetStringValue("jac_c_constant", "yes");
  app->Options()->SetStringValue("jac_d_constant", "yes");
  if (app->Initialize() != Ipopt::Solve_Succeeded) return 2;
  const Ipopt::ApplicationReturnStatus status = app->OptimizeTNLP(problem);
  std::printf("least coancestry %.8f  (%zu candidates, %d animals, Ipopt status %d)\n", problem->optimum,
              form.candidate_row.size(), form.animals, static_cast<int>(status));
  return status == Ipopt::Solve_Succeeded || status == Ipopt::Solved_To_Acceptable_Level ? 0 : 1;
}
