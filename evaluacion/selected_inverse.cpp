#include "evaluacion/selected_inverse.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "evaluacion/dense_block.h"
#include "common/shared_work.h"

namespace evaluacion {
namespace {

// A dense block is worth having from this size on.
constexpr int kSmallestDenseBlock = 128;
// The estimate of what a column costs: its length squared worked in sparse
// columns (once for the factor, once for the inverse), n³/2 multiply-adds
// for a dense block of n, at this many times the speed (blocked, on
// several threads). Fixed, so that the split, and with it the figures, do
// not depend on the machine.
constexpr double kDenseSpeed = 20.0;
// A column this long is worked in pieces of kPiece rows, by several threads
// (without a dense block; with one, from kLongBesideDense on).
constexpr int kLongColumn = 1024;
constexpr int kLongBesideDense = 512;
constexpr int kPiece = 256;
// A tree of sparse columns with this share of their work or more is worked
// alone, its long columns by several threads; the others are shared whole.
constexpr double kLargeTree = 1.0 / 16.0;
// The dense block's rows are solved and its columns gathered this many at a time.
constexpr int kRowsAtATime = 32;

// The elimination tree (parent[j], −1 for a root) and the lengths of the
// factor's columns below the diagonal, for the pattern of `upper`, by the
// rows' subtrees.
struct Elimination {
  std::vector<int> parent;
  std::vector<std::int64_t> length;
};

Elimination elimination(const Eigen::SparseMatrix<double>& upper) {
  const int n = static_cast<int>(upper.cols());
  Elimination e{std::vector<int>(static_cast<std::size_t>(n), -1), std::vector<std::int64_t>(static_cast<std::size_t>(n), 0)};
  std::vector<int> mark(static_cast<std::size_t>(n), -1);
  for (int k = 0; k < n; ++k) {
    mark[static_cast<std::size_t>(k)] = k;
    for (Eigen::SparseMatrix<double>::InnerIterator it(upper, k); it; ++it) {
      for (int i = static_cast<int>(it.row()); i < k && mark[static_cast<std::size_t>(i)] != k;
           i = e.parent[static_cast<std::size_t>(i)]) {
        if (e.parent[static_cast<std::size_t>(i)] < 0) e.parent[static_cast<std::size_t>(i)] = k;
        ++e.length[static_cast<std::size_t>(i)];
        mark[static_cast<std::size_t>(i)] = k;
      }
    }
  }
  return e;
}

// The columns worked as one dense block: a set closed upwards in the
// elimination tree (with a column, its parent), so that they can go last
// in an order of the same factor. Taken from the longest columns down, each
// with the ancestors it lacks, and kept where the estimated cost is least.
std::vector<bool> dense_columns(const Elimination& e) {
  const auto n = e.length.size();
  std::vector<int> by_length(n);
  for (std::size_t j = 0; j < n; ++j) by_length[j] = static_cast<int>(j);
  std::stable_sort(by_length.begin(), by_length.end(),
                   [&](int a, int b) { return e.length[static_cast<std::size_t>(a)] > e.length[static_cast<std::size_t>(b)]; });
  double sparse = 0;
  for (std::int64_t c : e.length) sparse += 2.0 * static_cast<double>(c) * static_cast<double>(c);
  std::vector<bool> dense(n, false);
  std::vector<int> taken;
  double best = sparse;
  std::size_t best_count = 0;
  for (int j : by_length) {
    for (int i = j; i >= 0 && !dense[static_cast<std::size_t>(i)]; i = e.parent[static_cast<std::size_t>(i)]) {
      dense[static_cast<std::size_t>(i)] = true;
      taken.push_back(i);
      const double c = static_cast<double>(e.length[static_cast<std::size_t>(i)]);
      sparse -= 2.0 * c * c;
    }
    const auto t = static_cast<double>(taken.size());
    const double cost = sparse + t * t * t / (2.0 * kDenseSpeed);
    if (cost < best) {
      best = cost;
      best_count = taken.size();
    }
    if (t * t * t / (2.0 * kDenseSpeed) > best) break;
  }
  std::fill(dense.begin(), dense.end(), false);
  if (best_count < kSmallestDenseBlock) return dense;
  for (std::size_t x = 0; x < best_count; ++x) dense[static_cast<std::size_t>(taken[x])] = true;
  return dense;
}

}  // namespace

// The upper triangle in the factor's order. Without a dense block it is
// handed to Eigen as Eigen's own simplicial factor would make it (its rows
// in the order the permutation leaves them, which the order of the factor's
// sums follows); with one, its rows are sorted.
Eigen::SparseMatrix<double> ExactFactor::permuted_upper(const Eigen::SparseMatrix<double>& lower) const {
  Eigen::SparseMatrix<double> upper(lower.rows(), lower.cols());
  upper.selfadjointView<Eigen::Upper>() = lower.selfadjointView<Eigen::Lower>().twistedBy(order_);
  if (first_ < size_) {
    const Eigen::SparseMatrix<double, Eigen::RowMajor> sorted = upper;
    upper = sorted;
  }
  return upper;
}

// The order is Eigen's approximate minimum degree on the pattern of all but
// the first `last` equations, then those.
void ExactFactor::analyse(const Eigen::SparseMatrix<double>& lower, int last) {
  size_ = static_cast<int>(lower.cols());
  last = std::clamp(last, 0, size_);
  {
    const int rest = size_ - last;
    const Eigen::SparseMatrix<double> full = lower.bottomRightCorner(rest, rest).selfadjointView<Eigen::Lower>();
    Permutation minimum_degree;
    Eigen::AMDOrdering<int> ordering;
    ordering(full, minimum_degree);
    original_.resize(size_);
    for (int j = 0; j < rest; ++j) original_.indices()[j] = last + minimum_degree.indices()[j];
    for (int j = 0; j < last; ++j) original_.indices()[rest + j] = j;
  }
  order_ = original_.inverse();
  first_ = size_;
  Eigen::SparseMatrix<double> upper = permuted_upper(lower);
  const std::vector<bool> dense = dense_columns(elimination(upper));
  // The sparse columns first, then the dense ones, each in the order's
  // sequence: a column still comes before its parent, the factor is the same.
  std::vector<int> sequence;
  sequence.reserve(static_cast<std::size_t>(size_));
  for (const bool in_block : {false, true}) {
    for (int j = 0; j < size_; ++j) {
      if (dense[static_cast<std::size_t>(j)] == in_block) sequence.push_back(original_.indices()[j]);
    }
  }
  first_ = static_cast<int>(std::count(dense.begin(), dense.end(), false));
  if (first_ < size_) {
    for (int j = 0; j < size_; ++j) original_.indices()[j] = sequence[static_cast<std::size_t>(j)];
    order_ = original_.inverse();
    upper = permuted_upper(lower);
  }
  if (first_ == size_) {
    sparse_.analyzePattern(upper);
  } else {
    sparse_.analyzePattern(upper.topLeftCorner(first_, first_));
  }
}

bool ExactFactor::factor(const Eigen::SparseMatrix<double>& lower) {
  const Eigen::SparseMatrix<double> upper = permuted_upper(lower);
  dense_inverted_ = false;
  if (first_ == size_) {
    sparse_.factorize(upper);
  } else {
    sparse_.factorize(upper.topLeftCorner(first_, first_));
  }
  if (sparse_.info() != Eigen::Success || !(sparse_.vectorD().array() > 0).all()) return false;
  const auto& l = sparse_.matrixL().nestedExpression();
  if (first_ == size_) {
    starts_ = l.outerIndexPtr();
    rows_ = l.innerIndexPtr();
    values_ = l.valuePtr();
    d_ = sparse_.vectorD();
    return true;
  }
  solve_tail_rows(upper);
  schur_complement(upper);
  Eigen::VectorXd dense_d;
  if (!DenseBlock::factor(dense_, dense_d, threads_)) return false;
  d_.resize(size_);
  d_.head(first_) = sparse_.vectorD();
  d_.tail(size_ - first_) = dense_d;
  return true;
}

// Row r of the dense block in the sparse columns: x = L₁₁⁻¹ c over the
// column c of the dense equation r (its elements in the sparse columns),
// nonzero on the elimination tree's paths from c's rows; L_rj = x_j / D_j.
// Then the sparse columns joined with these rows, in order.
void ExactFactor::solve_tail_rows(const Eigen::SparseMatrix<double>& upper) {
  const auto& l = sparse_.matrixL().nestedExpression();
  const int* l_starts = l.outerIndexPtr();
  const int* l_rows = l.innerIndexPtr();
  const double* l_values = l.valuePtr();
  const int f = first_;
  const int tail = size_ - f;
  tail_links_.assign(static_cast<std::size_t>(tail), {});
  const int pieces = (tail + kRowsAtATime - 1) / kRowsAtATime;
  herd::share_among(pieces, threads_, [&](int piece) {
    std::vector<double> x(static_cast<std::size_t>(f), 0.0);
    std::vector<int> mark(static_cast<std::size_t>(f), -1);
    std::vector<int> reach;
    for (int r = piece * kRowsAtATime; r < std::min(tail, (piece + 1) * kRowsAtATime); ++r) {
      reach.clear();
      for (Eigen::SparseMatrix<double>::InnerIterator it(upper, f + r); it && it.row() < f; ++it) {
        x[static_cast<std::size_t>(it.row())] = it.value();
        for (int i = static_cast<int>(it.row()); i >= 0 && mark[static_cast<std::size_t>(i)] != r;
             i = l_starts[i] < l_starts[i + 1] ? l_rows[l_starts[i]] : -1) {
          mark[static_cast<std::size_t>(i)] = r;
          reach.push_back(i);
        }
      }
      std::sort(reach.begin(), reach.end());
      std::vector<Link>& links = tail_links_[static_cast<std::size_t>(r)];
      links.reserve(reach.size());
      for (int i : reach) {
        const double xi = x[static_cast<std::size_t>(i)];
        for (int t = l_starts[i]; t < l_starts[i + 1]; ++t) x[static_cast<std::size_t>(l_rows[t])] -= xi * l_values[t];
        links.push_back({i, 0, xi});
        x[static_cast<std::size_t>(i)] = 0.0;
      }
    }
  });
  joined_starts_.assign(static_cast<std::size_t>(f) + 1, 0);
  for (int j = 0; j < f; ++j) joined_starts_[static_cast<std::size_t>(j) + 1] = l_starts[j + 1] - l_starts[j];
  for (const std::vector<Link>& links : tail_links_) {
    for (const Link& link : links) ++joined_starts_[static_cast<std::size_t>(link.column) + 1];
  }
  for (int j = 0; j < f; ++j) joined_starts_[static_cast<std::size_t>(j) + 1] += joined_starts_[static_cast<std::size_t>(j)];
  const auto total = static_cast<std::size_t>(joined_starts_[static_cast<std::size_t>(f)]);
  joined_rows_.resize(total);
  joined_values_.resize(total);
  std::vector<int> next(joined_starts_.begin(), joined_starts_.end() - 1);
  for (int j = 0; j < f; ++j) {
    for (int t = l_starts[j]; t < l_starts[j + 1]; ++t) {
      const auto at = static_cast<std::size_t>(next[static_cast<std::size_t>(j)]++);
      joined_rows_[at] = l_rows[t];
      joined_values_[at] = l_values[t];
    }
  }
  const Eigen::VectorXd& d = sparse_.vectorD();
  for (int r = 0; r < tail; ++r) {
    for (Link& link : tail_links_[static_cast<std::size_t>(r)]) {
      link.position = next[static_cast<std::size_t>(link.column)]++;
      joined_rows_[static_cast<std::size_t>(link.position)] = f + r;
      joined_values_[static_cast<std::size_t>(link.position)] = link.x / d[link.column];
    }
  }
  starts_ = joined_starts_.data();
  rows_ = joined_rows_.data();
  values_ = joined_values_.data();
}

// S = C₂₂ − L₂₁ D₁₁ L₂₁′, lower triangle; column r of S is gathered from the
// sparse columns that row r links to, in their order.
void ExactFactor::schur_complement(const Eigen::SparseMatrix<double>& upper) {
  const int f = first_;
  const int tail = size_ - f;
  dense_.setZero(tail, tail);
  for (int c = f; c < size_; ++c) {
    for (Eigen::SparseMatrix<double>::InnerIterator it(upper, c); it; ++it) {
      if (it.row() >= f) dense_(c - f, it.row() - f) = it.value();
    }
  }
  const int pieces = (tail + kRowsAtATime - 1) / kRowsAtATime;
  herd::share_among(pieces, threads_, [&](int piece) {
    for (int r = piece * kRowsAtATime; r < std::min(tail, (piece + 1) * kRowsAtATime); ++r) {
      double* column = dense_.data() + static_cast<std::ptrdiff_t>(r) * tail;
      for (const Link& link : tail_links_[static_cast<std::size_t>(r)]) {
        for (int t = link.position; t < starts_[link.column + 1]; ++t) column[rows_[t] - f] -= values_[t] * link.x;
      }
    }
  });
}

Eigen::VectorXd ExactFactor::solve(const Eigen::VectorXd& right_hand_side) const {
  Eigen::VectorXd x = order_ * right_hand_side;
  if (first_ == size_) return original_ * sparse_.solve(x);
  const int f = first_;
  for (int j = 0; j < f; ++j) {
    const double xj = x[j];
    for (int t = starts_[j]; t < starts_[j + 1]; ++t) x[rows_[t]] -= xj * values_[t];
  }
  x.head(f) = x.head(f).cwiseQuotient(d_.head(f));
  if (dense_inverted_) {
    DenseBlock::solve_with_inverse(dense_, x.tail(size_ - f));
  } else {
    DenseBlock::solve_with_factor(dense_, d_.tail(size_ - f), x.tail(size_ - f));
  }
  for (int j = f - 1; j >= 0; --j) {
    double xj = x[j];
    for (int t = starts_[j]; t < starts_[j + 1]; ++t) xj -= values_[t] * x[rows_[t]];
    x[j] = xj;
  }
  return original_ * x;
}

double ExactFactor::log_determinant() const { return d_.array().log().sum(); }

std::int64_t ExactFactor::nonzeros() const {
  const std::int64_t tail = size_ - first_;
  return static_cast<std::int64_t>(starts_[first_]) + tail * (tail - 1) / 2;
}
// Takahashi's equation for the rows u in [from, to) of column j (positions
// in the factor's arrays): Z_uj gets the terms of every k = rows[t] up to u,
// and each such Z_kj (t < u) its term of u, added into partner[t −
// partner_first]; the diagonal term of k goes with its own row.
void ExactFactor::column_part(int j, int from, int to, double* partner, int partner_first) {
  for (int t = starts_[j]; t < to; ++t) {
    const int k = rows_[t];
    const double l_kj = values_[t];
    if (t >= from) below_[static_cast<std::size_t>(t)] -= l_kj * diagonal_[static_cast<std::size_t>(k)];
    const int u_first = std::max(t + 1, from);
    if (u_first >= to) continue;
    if (k >= first_) {  // every later row is in the dense block too
      const double* z_k = dense_.data() + static_cast<std::ptrdiff_t>(k - first_) * dense_.rows();
      for (int u = u_first; u < to; ++u) {
        const double z_ik = z_k[rows_[u] - first_];
        below_[static_cast<std::size_t>(u)] -= l_kj * z_ik;
        partner[t - partner_first] -= values_[u] * z_ik;
      }
      continue;
    }
    // Column k holds every later row of column j (the factor's pattern is
    // closed so): walk both in order.
    const int s_end = starts_[k + 1];
    int s = static_cast<int>(std::lower_bound(rows_ + starts_[k], rows_ + s_end, rows_[u_first]) - rows_);
    for (int u = u_first; u < to; ++u) {
      while (s < s_end && rows_[s] < rows_[u]) ++s;
      if (s == s_end) throw std::logic_error("selected inverse: the factor's pattern is not closed");
      const double z_ik = below_[static_cast<std::size_t>(s)];
      below_[static_cast<std::size_t>(u)] -= l_kj * z_ik;  // Z_ij, i > k
      partner[t - partner_first] -= values_[u] * z_ik;     // Z_kj, through Z_ki = Z_ik
      ++s;
    }
  }
}

// A long column in fixed pieces of rows, shared among threads; each piece
// keeps its own partner terms, added in the pieces' order, so the figures are
// the same whatever the number of threads.
void ExactFactor::long_column(int j, int threads) {
  const int begin = starts_[j];
  const int end = starts_[j + 1];
  const int length = end - begin;
  const int pieces = (length + kPiece - 1) / kPiece;
  std::vector<double> partners(static_cast<std::size_t>(pieces) * static_cast<std::size_t>(length), 0.0);
  herd::share_among(pieces, threads, [&](int p) {
    double* partner = partners.data() + static_cast<std::ptrdiff_t>(p) * length;
    column_part(j, begin + p * kPiece, std::min(end, begin + (p + 1) * kPiece), partner, begin);
  });
  for (int p = 0; p < pieces; ++p) {
    const double* partner = partners.data() + static_cast<std::ptrdiff_t>(p) * length;
    for (int x = 0; x < length; ++x) below_[static_cast<std::size_t>(begin + x)] += partner[x];
  }
}

// Z of column j from the later columns' (a column of `long_from` rows or
// more in pieces).
void ExactFactor::inverse_column(int j, int long_from, int threads) {
  const int begin = starts_[j];
  const int end = starts_[j + 1];
  if (end - begin >= long_from) {
    long_column(j, threads);
  } else {
    column_part(j, begin, end, below_.data(), 0);
  }
  double sum = 0;
  for (int t = begin; t < end; ++t) sum += values_[t] * below_[static_cast<std::size_t>(t)];
  diagonal_[static_cast<std::size_t>(j)] = 1.0 / d_[j] - sum;
}

// The dense block's inverse first (in its buffer), then the sparse columns
// from the last back. A column's Z needs only those of the rows of its
// pattern, its ancestors in the elimination tree; so beside a dense block
// the trees of sparse columns hanging from it are worked apart, by
// different threads.
void ExactFactor::select_inverse() {
  below_.assign(static_cast<std::size_t>(starts_[first_]), 0.0);
  diagonal_.assign(static_cast<std::size_t>(size_), 0.0);
  if (first_ == size_) {
    for (int j = size_ - 1; j >= 0; --j) inverse_column(j, kLongColumn, threads_);
    return;
  }
  if (!dense_inverted_) {
    DenseBlock::invert(dense_, d_.tail(size_ - first_), threads_);
    dense_inverted_ = true;
  }
  for (int j = first_; j < size_; ++j) diagonal_[static_cast<std::size_t>(j)] = dense_(j - first_, j - first_);
  const std::vector<std::vector<int>> trees = sparse_trees();
  std::vector<double> work(trees.size(), 0.0);
  double total = 0;
  for (std::size_t x = 0; x < trees.size(); ++x) {
    for (int j : trees[x]) work[x] += std::pow(static_cast<double>(starts_[j + 1] - starts_[j]), 2.0);
    total += work[x];
  }
  std::vector<int> small, large;
  for (std::size_t x = 0; x < trees.size(); ++x) (work[x] >= kLargeTree * total ? large : small).push_back(static_cast<int>(x));
  herd::share_among(static_cast<int>(small.size()), threads_, [&](int s) {
    for (int j : trees[static_cast<std::size_t>(small[static_cast<std::size_t>(s)])]) inverse_column(j, kLongBesideDense, 1);
  });
  for (int x : large) {
    for (int j : trees[static_cast<std::size_t>(x)]) inverse_column(j, kLongBesideDense, threads_);
  }
}

// The sparse columns by trees of the elimination tree (a column's parent is
// its first row below the diagonal), each from its root down.
std::vector<std::vector<int>> ExactFactor::sparse_trees() const {
  std::vector<int> root(static_cast<std::size_t>(first_));
  std::vector<int> tree_of_root(static_cast<std::size_t>(first_), -1);
  std::vector<std::vector<int>> trees;
  for (int j = first_ - 1; j >= 0; --j) {
    const int parent = starts_[j] < starts_[j + 1] ? rows_[starts_[j]] : size_;
    const int r = parent < first_ ? root[static_cast<std::size_t>(parent)] : j;
    root[static_cast<std::size_t>(j)] = r;
    if (r == j) {
      tree_of_root[static_cast<std::size_t>(j)] = static_cast<int>(trees.size());
      trees.emplace_back();
    }
    trees[static_cast<std::size_t>(tree_of_root[static_cast<std::size_t>(r)])].push_back(j);
  }
  return trees;
}

double ExactFactor::inverse(Eigen::Index i, Eigen::Index j) const {
  int a = order_.indices()[i];
  int b = order_.indices()[j];
  if (a == b) return diagonal_[static_cast<std::size_t>(a)];
  if (a < b) std::swap(a, b);  // row a below the diagonal of column b
  if (b >= first_) return dense_(a - first_, b - first_);
  const int* begin = rows_ + starts_[b];
  const int* end = rows_ + starts_[b + 1];
  const int* at = std::lower_bound(begin, end, a);
  if (at == end || *at != a) throw std::logic_error("selected inverse: a pair off the factor's pattern");
  return below_[static_cast<std::size_t>(at - rows_)];
}

}  // namespace evaluacion
