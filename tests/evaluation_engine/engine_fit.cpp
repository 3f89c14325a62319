// The engine from a plain text, for fits made by other programs to compare
// with (the REML check against R's lme4):
//
//   n                     then n lines: sire dam (rows, 0 unknown)
//   N groups classes sows then N lines: animal sow group class weaned
//
// engine_fit FILE              REML: additive permanent residual log_likelihood rounds converged
// engine_fit FILE --at A P E   the REML log-likelihood at those variances
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "evaluacion/evaluation_model.h"
#include "evaluacion/fixed_effects.h"
#include "evaluacion/mixed_model.h"
#include "evaluacion/restricted_likelihood.h"

namespace {

bool read_data(const char* path, evaluacion::EvaluationData& data) {
  std::ifstream in(path);
  std::size_t n = 0, records = 0;
  if (!(in >> n)) return false;
  data.pedigree.resize(n + 1);
  for (std::size_t i = 1; i <= n; ++i) in >> data.pedigree[i].sire >> data.pedigree[i].dam;
  in >> records >> data.group_count >> data.parity_class_count >> data.sow_count;
  data.records.resize(records);
  for (auto& r : data.records) in >> r.animal >> r.sow >> r.group >> r.parity_class >> r.weaned;
  return static_cast<bool>(in);
}

double likelihood_at(const evaluacion::EvaluationData& data, const evaluacion::Variances& v) {
  const kinship::Inbreeding inbreeding = kinship::meuwissen_luo(data.pedigree);
  const auto fixed = evaluacion::fixed_effects(data, evaluacion::DroppedLevel::parity_class);
  evaluacion::MixedModel model(data, fixed, kinship::inverse_relationship(data.pedigree, inbreeding.mendelian), true,
                               true);
  evaluacion::ModelSolution s;
  if (!model.solve(v, false, s)) return 0;
  double log_det_a = 0;
  for (std::size_t i = 1; i < data.pedigree.size(); ++i) log_det_a += std::log(inbreeding.mendelian[i]);
  return evaluacion::restricted_log_likelihood(model, s, v, log_det_a);
}

}  // namespace

int main(int argc, char** argv) {
  evaluacion::EvaluationData data;
  if (argc < 2 || !read_data(argv[1], data)) {
    std::fprintf(stderr, "engine_fit: cannot read %s\n", argc < 2 ? "(no file)" : argv[1]);
    return 2;
  }
  if (argc == 6 && std::string(argv[2]) == "--at") {
    const evaluacion::Variances v{std::atof(argv[3]), std::atof(argv[4]), std::atof(argv[5])};
    std::printf("%.17g\n", likelihood_at(data, v));
    return 0;
  }
  const auto r = evaluacion::evaluate(data, std::nullopt);
  std::printf("%.17g %.17g %.17g %.17g %d %d\n", r.variances.additive, r.variances.permanent, r.variances.residual,
              r.log_likelihood, r.rounds, r.converged ? 1 : 0);
  return 0;
}
