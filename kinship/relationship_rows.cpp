/*
 * Builds the block of relationships among chosen animals in a dense or a sparse form and reads it
 * back. chosen_relationships cuts out the pedigree, groups it by family and counts the pairs
 * within families, which settles the form before a column is computed. Both builders take their
 * pairs from each_pair: the sparse one gathers elements per thread and sorts them into rows, the
 * dense one fills one half and mirrors it. WholeRow turns a sparse row back into a plain array for
 * readers that jump between columns.
 */
#include "kinship/relationship_rows.h"

#include <algorithm>
#include <atomic>
#include <numeric>
#include <utility>

#include "common/shared_work.h"
#include "kinship/chosen_columns.h"
#include "kinship/inbreeding.h"
#include "kinship/pedigree_in_families.h"
#include "kinship/pedigree_of_chosen.h"

namespace kinship {

namespace {

using std::size_t;

// Both factors are widened before the product, which would overflow an int from n = 46341 on. The
// division rounds down: n = 10 gives 12.
size_t most_for_sparse(int n) { return static_cast<size_t>(n) * static_cast<size_t>(n) / 8; }

bool few_not_zero(const std::vector<float>& elements, int n) {
  const size_t most = most_for_sparse(n);
  size_t count = 0;
  for (float value : elements) {
    if (value != 0.0f && ++count > most) return false;
  }
  return true;
}

// An element of the sparse form on its way to its row.
struct Element {
  int row;
  int column;
  float value;
};

// The rows of `elements` (no place twice), each in column order: sorted by
// column, then moved stably to their rows.
RelationshipRows sparse_rows(int n, const std::vector<std::vector<Element>>& elements) {
  const auto size = static_cast<size_t>(n);
  // Counts go one slot up, so after the running sums entry c is where column c or row c begins,
  // and start[n] is the number of elements.
  std::vector<size_t> by_column(size + 1, 0), start(size + 1, 0);
  size_t count = 0;
  for (const std::vector<Element>& part : elements) {
    for (const Element& e : part) {
      ++by_column[static_cast<size_t>(e.column) + 1];
      ++start[static_cast<size_t>(e.row) + 1];
    }
    count += part.size();
  }
  std::partial_sum(by_column.begin(), by_column.end(), by_column.begin());
  std::partial_sum(start.begin(), start.end(), start.begin());
  std::vector<Element> in_columns(count);
  for (const std::vector<Element>& part : elements) {
    for (const Element& e : part) in_columns[by_column[static_cast<size_t>(e.column)]++] = e;
  }
  // The copy moves forward as rows fill, while `start` keeps the beginnings for the result.
  std::vector<size_t> next = start;
  std::vector<int> columns(count);
  std::vector<float> values(count);
  // Going through the elements by column leaves each row's columns ascending, which the binary
  // search in at() needs. As no place occurs twice, the result does not depend on which thread
  // gathered an element.
  for (const Element& e : in_columns) {
    const size_t at = next[static_cast<size_t>(e.row)]++;
    columns[at] = e.column;
    values[at] = e.value;
  }
  return RelationshipRows(n, std::move(start), std::move(columns), std::move(values));
}

// Element (i, j) was filled in the row of the later rank of i and j: it is
// copied to the other, tile by tile (a pair of tiles to a thread at a time).
void mirror(std::vector<float>& dense, int n, const std::vector<int>& rank_of, int threads) {
  constexpr int kTile = 64;
  const auto width = static_cast<size_t>(n);
  // Rounded up so that a partial last tile counts: n = 130 gives 3 tiles.
  const int tiles = (n + kTile - 1) / kTile;
  std::atomic<int> next{0};
  auto work = [&] {
    // Each fetch_add hands one row of tiles to one thread. Together with j < i below, this has
    // each pair off the diagonal handled once, by a single thread.
    for (int ti = next.fetch_add(1); ti < tiles; ti = next.fetch_add(1)) {
      for (int tj = 0; tj <= ti; ++tj) {
        for (int i = ti * kTile; i < std::min(n, (ti + 1) * kTile); ++i) {
          float* row_i = dense.data() + static_cast<size_t>(i) * width;
          const int rank_i = rank_of[static_cast<size_t>(i)];
          for (int j = tj * kTile; j < std::min(i, (tj + 1) * kTile); ++j) {
            float& upper = dense[static_cast<size_t>(j) * width + static_cast<size_t>(i)];
            if (rank_i > rank_of[static_cast<size_t>(j)])
              upper = row_i[j];
            else
              row_i[j] = upper;
          }
        }
      }
    }
  };
  herd::share_work(std::min(threads, tiles), [&](int) { work(); });
}

}  // namespace

RelationshipRows::RelationshipRows(int n, std::vector<float> elements, Form form) : n_(n), dense_(std::move(elements)) {
  // The test reads dense_, because `elements` has already been moved from.
  if (form == Form::sparse || (form == Form::fitting && few_not_zero(dense_, n_))) become_sparse();
}

RelationshipRows::RelationshipRows(int n, std::vector<size_t> start, std::vector<int> columns,
                                   std::vector<float> values)
    : n_(n), sparse_(true), start_(std::move(start)), columns_(std::move(columns)), values_(std::move(values)) {}

void RelationshipRows::become_sparse() {
  start_.assign(static_cast<size_t>(n_) + 1, 0);
  for (int i = 0; i < n_; ++i) {
    const float* row = dense_row(i);
    // Columns are visited in ascending order, so the row needs no sorting.
    for (int k = 0; k < n_; ++k) {
      if (row[k] == 0.0f) continue;
      columns_.push_back(k);
      values_.push_back(row[k]);
    }
    start_[static_cast<size_t>(i) + 1] = columns_.size();
  }
  // The swap gives the dense block's memory back, where clear() would keep its capacity.
  std::vector<float>().swap(dense_);
  sparse_ = true;
}

// The sparse form is searched by bisection, and a column that is not held reads as 0.
float RelationshipRows::at(int i, int j) const {
  if (!sparse_) return dense_row(i)[j];
  const Sparse row = sparse_row(i);
  const int* found = std::lower_bound(row.columns, row.columns + row.count, j);
  return found != row.columns + row.count && *found == j ? row.values[found - row.columns] : 0.0f;
}

// Keeps one buffer that is 0 except at the columns of the row spread last. Changing rows clears
// just those columns, so the cost follows the elements held and not n. A dense row is returned in
// place, without a copy.
const float* WholeRow::operator()(int i) {
  if (!rows_.sparse()) return rows_.dense_row(i);
  if (spread_.empty()) spread_.assign(static_cast<size_t>(rows_.size()), 0.0f);
  if (spread_row_ == i) return spread_.data();
  if (spread_row_ >= 0) {
    const RelationshipRows::Sparse old = rows_.sparse_row(spread_row_);
    for (size_t t = 0; t < old.count; ++t) spread_[static_cast<size_t>(old.columns[t])] = 0.0f;
  }
  const RelationshipRows::Sparse row = rows_.sparse_row(i);
  for (size_t t = 0; t < row.count; ++t) spread_[static_cast<size_t>(row.columns[t])] = row.values[t];
  spread_row_ = i;
  return spread_.data();
}

namespace {

// The chosen animals' pedigree by family and their ranks in it, with the
// first rank of each rank's family: only the ranks from there on are related
// to it.
struct ChosenInFamilies {
  // `pedigree` must stay declared before `ranks`: members are initialised in this order, and the
  // ranks are made from the pedigree's chosen places.
  PedigreeInFamilies pedigree;
  ChosenRanks ranks;
  std::vector<int> family_rank;

  explicit ChosenInFamilies(const PedigreeOfChosen& part)
      : pedigree(in_families(part, meuwissen_luo(part.parents).mendelian)), ranks(chosen_ranks(pedigree.chosen_place)) {
    auto family = [&](size_t q) { return pedigree.family_start[static_cast<size_t>(ranks.place_of_rank[q])]; };
    for (size_t q = 0; q < ranks.place_of_rank.size(); ++q) {
      // A rank in the same family as the one before takes over its first rank, otherwise it starts
      // a new run: family starts 1, 1, 4 give 0, 0, 2.
      family_rank.push_back(q > 0 && family(q) == family(q - 1) ? family_rank[q - 1] : static_cast<int>(q));
    }
  }

  // The elements of the block that may not be 0: the pairs within families.
  size_t may_not_be_zero() const {
    size_t pairs = 0;
    for (size_t q = 0; q < family_rank.size(); ++q) pairs += q + 1 - static_cast<size_t>(family_rank[q]);
    // Doubling counts the diagonal twice, so it is taken off once. First ranks 0, 0, 2 give 1 + 2
    // + 1 = 4 pairs and 2 * 4 - 3 = 5 elements.
    return 2 * pairs - family_rank.size();
  }

  // take(thread, i, j, element) for every related pair once, from the column
  // of its later rank (i that rank's index); F of each chosen animal into
  // `inbreeding`.
  template <class Take>
  void each_pair(int threads, std::vector<double>& inbreeding, Take&& take) const {
    for_each_chosen_column(pedigree.parents, pedigree.mendelian, ranks.place_of_rank, threads,
                           [&](int thread, int q, const std::vector<double>& a) {
                             const int i = ranks.index_of_rank[static_cast<size_t>(q)];
                             for (int p = family_rank[static_cast<size_t>(q)]; p <= q; ++p) {
                               const double value = a[static_cast<size_t>(ranks.place_of_rank[static_cast<size_t>(p)])];
                               take(thread, i, ranks.index_of_rank[static_cast<size_t>(p)], static_cast<float>(value));
                               // F is taken from the double, before the rounding that the element
                               // itself goes through.
                               if (p == q) inbreeding[static_cast<size_t>(i)] = value - 1.0;
                             }
                           });
  }
};

RelationshipRows sparse_block(const ChosenInFamilies& chosen, int threads, std::vector<double>& inbreeding) {
  const int n = static_cast<int>(inbreeding.size());
  // One list per thread lets the threads append without a lock.
  std::vector<std::vector<Element>> elements(static_cast<size_t>(column_threads(threads, n)));
  chosen.each_pair(threads, inbreeding, [&](int thread, int i, int j, float value) {
    // Animals of one family can still be unrelated, such as two founders with a common offspring.
    if (value == 0.0f) return;
    std::vector<Element>& to = elements[static_cast<size_t>(thread)];
    to.push_back({i, j, value});
    // A diagonal element is its own mirror image; adding it again would put one place in twice.
    if (i != j) to.push_back({j, i, value});
  });
  return sparse_rows(n, elements);
}

// Each column fills its own animal's row; the other half is mirrored after.
RelationshipRows dense_block(const ChosenInFamilies& chosen, int threads, std::vector<double>& inbreeding) {
  const int n = static_cast<int>(inbreeding.size());
  const auto width = static_cast<size_t>(n);
  std::vector<float> dense(width * width, 0.0f);
  chosen.each_pair(threads, inbreeding, [&](int, int i, int j, float value) {
    // i is the same for a whole column, so each column writes within a row of its own.
    dense[static_cast<size_t>(i) * width + static_cast<size_t>(j)] = value;
  });
  mirror(dense, n, chosen.ranks.rank_of, threads);
  // The default form counts the elements that are not 0, so a block with many zeros inside its
  // families can still end up sparse.
  return RelationshipRows(n, std::move(dense));
}

}  // namespace

ChosenRelationships chosen_relationships(const AnimalTable& table, const std::vector<int>& rows, int threads) {
  const PedigreeOfChosen part = pedigree_of_chosen(table, rows);
  ChosenRelationships out;
  out.pedigree_animals = part.animal_count();
  out.inbreeding.assign(rows.size(), 0.0);
  if (rows.empty()) return out;
  const ChosenInFamilies chosen(part);
  // The count is an upper bound, as pairs within a family may be 0. Eight animals of separate
  // families give 8 elements against a limit of 8 and go sparse; seven give 7 against 6 and start
  // dense.
  const bool sparse = chosen.may_not_be_zero() <= most_for_sparse(static_cast<int>(rows.size()));
  out.rows = sparse ? sparse_block(chosen, threads, out.inbreeding) : dense_block(chosen, threads, out.inbreeding);
  return out;
}

}  // namespace kinship
