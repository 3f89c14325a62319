/*
 * Chooses ancestors one by one by passing gene weights up the pedigree and tracing origins back
 * down it. GeneFlow keeps the state: choose() only sets a mark, flow() then renews the
 * contributions from the last row to the first, and origins() renews, from the first row to the
 * last, the share already explained. Both passes must follow a choice before marginal() is right
 * again. They also rely on parents having lower rows than their offspring, with row 0 standing for
 * an unknown parent.
 */
#include "demografia/ancestors.h"

#include <algorithm>
#include <array>
#include <functional>

namespace demografia {

namespace {

constexpr double kTiedWithin = 1e-12;  // relative
constexpr double kLeastChosen = 1e-12;
constexpr int kSireSlot = 0, kDamSlot = 1;

// The gene flow with the ancestors chosen so far, for every candidate.
class GeneFlow {
 public:
  // The reference must not be empty, as its size is a divisor, and should name each row once: a
  // repeated row gets its weight only once, so the weights would add up to less than 1.
  GeneFlow(const kinship::AnimalTable& pedigree, const std::vector<int>& reference);

  // q of every candidate and b of every animal, for the S chosen so far.
  void flow();
  void origins();

  // q with S empty.
  double raw(const Ancestor& a) const {
    return a.kind == Ancestor::Kind::animal ? raw_q_[a.row] : raw_phantom_q_[slot(a)][a.row];
  }
  // A phantom needs no factor, its b being 0.
  double marginal(const Ancestor& a) const {
    return a.kind == Ancestor::Kind::animal ? q_[a.row] * (1.0 - b_[a.row]) : phantom_q_[slot(a)][a.row];
  }
  bool chosen(const Ancestor& a) const {
    return a.kind == Ancestor::Kind::animal ? chosen_[a.row] : phantom_chosen_[slot(a)][a.row];
  }
  void choose(const Ancestor& a) {
    if (a.kind == Ancestor::Kind::animal) {
      chosen_[a.row] = true;
    } else {
      phantom_chosen_[slot(a)][a.row] = true;
    }
  }
  // Calls `visit` on every unchosen candidate in the order of the tie rule.
  template <typename Visit>
  void each_candidate(Visit visit) const;

 private:
  // Meant for phantoms only: an animal would come out as the dam slot.
  static int slot(const Ancestor& a) { return a.kind == Ancestor::Kind::unknown_sire ? kSireSlot : kDamSlot; }
  int parent(int row, int slot) const { return slot == kSireSlot ? pedigree_[row].sire : pedigree_[row].dam; }

  // Held by reference, so the table must outlive this object.
  const kinship::AnimalTable& pedigree_;
  std::vector<double> start_;
  std::vector<char> chosen_;
  std::array<std::vector<char>, 2> phantom_chosen_;
  std::vector<double> received_;
  std::vector<double> q_;
  std::array<std::vector<double>, 2> phantom_q_;
  std::vector<double> b_;
  std::vector<double> raw_q_;
  std::array<std::vector<double>, 2> raw_phantom_q_;
};

GeneFlow::GeneFlow(const kinship::AnimalTable& pedigree, const std::vector<int>& reference) : pedigree_(pedigree) {
  const auto size = static_cast<std::size_t>(pedigree.animal_count()) + 1;
  start_.assign(size, 0.0);
  const double start = 1.0 / static_cast<double>(reference.size());
  for (int row : reference) start_[row] = start;
  chosen_.assign(size, 0);
  received_.assign(size, 0.0);
  q_.assign(size, 0.0);
  b_.assign(size, 0.0);
  for (int s : {kSireSlot, kDamSlot}) {
    phantom_chosen_[s].assign(size, 0);
    phantom_q_[s].assign(size, 0.0);
  }
  // Run while nothing is chosen, so the copies taken next are the raw contributions, which later
  // passes leave alone.
  flow();
  raw_q_ = q_;
  raw_phantom_q_ = phantom_q_;
}

void GeneFlow::flow() {
  std::fill(received_.begin(), received_.end(), 0.0);
  // Going down the rows, an animal has received everything from its offspring by the time it
  // passes its share on.
  for (int row = pedigree_.animal_count(); row >= 1; --row) {
    const double total = start_[row] + received_[row];
    if (pedigree_[row].both_parents_unknown()) {
      q_[row] = total;
      continue;
    }
    q_[row] = received_[row];
    // With a start of 0.25 and 0.5 received, an unchosen animal passes 0.375 to each parent, a
    // chosen one 0.125.
    const double half = 0.5 * (chosen_[row] ? start_[row] : total);
    for (int s : {kSireSlot, kDamSlot}) {
      if (int p = parent(row, s); p != 0) {
        received_[p] += half;
      } else {
        // Set rather than added to, since a phantom has this animal as its only offspring.
        phantom_q_[s][row] = half;
      }
    }
  }
}

void GeneFlow::origins() {
  for (int row = 1; row <= pedigree_.animal_count(); ++row) {
    double b = 0.0;
    if (!pedigree_[row].both_parents_unknown()) {
      for (int s : {kSireSlot, kDamSlot}) {
        const int p = parent(row, s);
        const bool in_s = p != 0 ? chosen_[p] != 0 : phantom_chosen_[s][row] != 0;
        // A chosen sire and an unchosen dam with b 0.5 give 0.5 + 0.25 = 0.75, so a quarter of the
        // animal's q still counts as marginal.
        b += 0.5 * (in_s ? 1.0 : (p != 0 ? b_[p] : 0.0));
      }
    }
    b_[row] = b;
  }
}

template <typename Visit>
void GeneFlow::each_candidate(Visit visit) const {
  // The order of these two loops is the tie rule itself, as the caller keeps the first candidate
  // that qualifies.
  for (int row = 1; row <= pedigree_.animal_count(); ++row) {
    if (!chosen_[row]) visit(Ancestor{Ancestor::Kind::animal, row});
  }
  for (int row = 1; row <= pedigree_.animal_count(); ++row) {
    if (!pedigree_[row].one_parent_unknown()) continue;
    const Ancestor phantom{pedigree_[row].sire == 0 ? Ancestor::Kind::unknown_sire : Ancestor::Kind::unknown_dam, row};
    if (!chosen(phantom)) visit(phantom);
  }
}

// A cumulated p that is 0.5 in exact arithmetic may come out a unit of the
// last place below it: it counts as reaching 0.5, as ties count as ties.
std::optional<int> fewest_reaching_half(const std::vector<ChosenAncestor>& chosen) {
  std::vector<double> p;
  for (const ChosenAncestor& c : chosen) p.push_back(c.marginal);
  // Largest first makes the count the fewest: 0.3, 0.15 and 0.1 add up to 0.3, 0.45 and 0.55, so
  // the answer is 3. The order of choice may differ slightly, because a tied pick can lie just
  // below the largest.
  std::sort(p.begin(), p.end(), std::greater<>());
  double sum = 0.0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    sum += p[i];
    if (sum >= 0.5 - 0.5 * kTiedWithin) return static_cast<int>(i + 1);
  }
  return std::nullopt;
}

}  // namespace

AncestorFigures effective_ancestors(const kinship::AnimalTable& pedigree, const std::vector<int>& reference) {
  AncestorFigures figures;
  if (reference.empty()) return figures;
  GeneFlow genes(pedigree, reference);
  double cumulated = 0.0, sum_of_squares = 0.0;
  for (;;) {
    genes.origins();
    double largest = 0.0;
    genes.each_candidate([&](const Ancestor& a) { largest = std::max(largest, genes.marginal(a)); });
    // Also ends the loop when no candidate is left, as largest then stays 0. Past this point some
    // candidate reaches the tie bar, so pick is set below.
    if (!(largest > kLeastChosen)) break;
    const double tied = largest - kTiedWithin * largest;
    std::optional<Ancestor> pick;
    genes.each_candidate([&](const Ancestor& a) {
      if (!pick && genes.marginal(a) >= tied) pick = a;
    });
    const double p = genes.marginal(*pick);
    cumulated += p;
    sum_of_squares += p * p;
    figures.chosen.push_back(ChosenAncestor{*pick, genes.raw(*pick), p, cumulated});
    genes.choose(*pick);
    genes.flow();
  }
  // Chosen p of 0.5, 0.25 and 0.25 have squares adding up to 0.375, which gives about 2.67.
  if (sum_of_squares > 0.0) figures.effective_number = 1.0 / sum_of_squares;
  figures.explaining_half = fewest_reaching_half(figures.chosen);
  return figures;
}

}  // namespace demografia
