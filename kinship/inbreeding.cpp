#include "kinship/inbreeding.h"

#include <algorithm>

#include "kinship/relationship_column.h"

namespace kinship {

namespace {

// The rows from which everything is computed. Row 0 stands for an unknown
// parent: it takes what is passed to it and is never read as an animal.
struct Computation {
  const std::vector<Parents>& rows;
  int animal_count;
  Inbreeding result;
  std::vector<std::vector<int>> offspring;  // by sire: offspring with a known dam
  std::vector<bool> by_column;              // sires whose offspring take the column
  std::vector<bool> known;                  // F already given by a column
  std::vector<double> share;                // all zeros between uses
  std::vector<int> waiting;                 // a heap of rows, empty between uses
  RelationshipColumn column;

  explicit Computation(const std::vector<Parents>& p);
  double& f(int row) { return result.coefficient[row]; }
  double& d(int row) { return result.mendelian[row]; }
  int sire(int row) const { return rows[row].sire; }
  int dam(int row) const { return rows[row].dam; }

  void plan(InbreedingWay way);
  double ancestor_sweep(int row);
  void relationship_column(int s);
};

Computation::Computation(const std::vector<Parents>& p)
    : rows(p),
      animal_count(p.empty() ? 0 : static_cast<int>(p.size()) - 1),
      result{std::vector<double>(static_cast<std::size_t>(animal_count) + 1, 0.0),
             std::vector<double>(static_cast<std::size_t>(animal_count) + 1, 0.0)},
      column(p, result.mendelian) {
  const auto size = static_cast<std::size_t>(animal_count) + 1;
  offspring.resize(size);
  by_column.assign(size, false);
  known.assign(size, false);
  share.assign(size, 0.0);
}

// The offspring of each sire with a known dam, and which sires' offspring
// take the column.
void Computation::plan(InbreedingWay way) {
  for (int row = 1; row <= animal_count; ++row) {
    if (sire(row) != 0 && dam(row) != 0) offspring[sire(row)].push_back(row);
  }
  for (int s = 1; s <= animal_count; ++s) {
    by_column[s] = way == InbreedingWay::relationship_column && !offspring[s].empty();
  }
}

// a(x,x) - 1 for an animal with both parents known: its own D plus the
// contributions of its ancestors, taken from the highest row down. The rows
// holding a share not yet taken wait in a heap, highest first, so that the
// sweep costs the ancestors it meets, not the rows between them. A share
// halved below the smallest double is 0 and is not passed on (a line of
// descent over about 1075 generations deep).
double Computation::ancestor_sweep(int row) {
  double a = d(row);
  auto pass_to = [&](int parent, double amount) {
    if (parent == 0 || amount == 0.0) return;
    if (share[parent] == 0.0) {
      waiting.push_back(parent);
      std::push_heap(waiting.begin(), waiting.end());
    }
    share[parent] += amount;
  };
  pass_to(sire(row), 0.5);
  pass_to(dam(row), 0.5);
  while (!waiting.empty()) {
    std::pop_heap(waiting.begin(), waiting.end());
    const int j = waiting.back();
    waiting.pop_back();
    const double l = share[j];
    share[j] = 0.0;
    a += l * l * d(j);
    pass_to(sire(j), 0.5 * l);
    pass_to(dam(j), 0.5 * l);
  }
  return a - 1.0;
}

// F = a(dam, s) / 2 for each of the sire's offspring, from his column up to
// his last mate.
void Computation::relationship_column(int s) {
  int last = s;
  for (int x : offspring[s]) last = std::max(last, dam(x));
  const std::vector<double>& a = column.compute(s, last);
  for (int x : offspring[s]) {
    f(x) = 0.5 * a[dam(x)];
    known[x] = true;
  }
}

}  // namespace

Inbreeding meuwissen_luo(const std::vector<Parents>& rows, InbreedingWay way) {
  Computation c(rows);
  c.plan(way);
  auto parent_f = [&](int parent) { return parent == 0 ? -1.0 : c.f(parent); };
  for (int row = 1; row <= c.animal_count; ++row) {
    const Parents& parents = rows[row];
    c.d(row) = 0.5 - 0.25 * (parent_f(parents.sire) + parent_f(parents.dam));
    if (parents.sire != 0 && parents.dam != 0 && !c.known[row]) c.f(row) = c.ancestor_sweep(row);
    if (c.by_column[row]) c.relationship_column(row);
  }
  return std::move(c.result);
}

std::vector<Parents> parents_of(const AnimalTable& table) {
  std::vector<Parents> rows(static_cast<std::size_t>(table.animal_count()) + 1);
  for (int row = 1; row <= table.animal_count(); ++row) {
    const Animal& animal = table[row];
    rows[row].sire = animal.sire < row ? animal.sire : 0;
    rows[row].dam = animal.dam < row ? animal.dam : 0;
  }
  return rows;
}

Inbreeding meuwissen_luo(const AnimalTable& table) { return meuwissen_luo(parents_of(table)); }

}  // namespace kinship
