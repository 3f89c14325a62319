#include "evaluacion/dense_block.h"

#include <algorithm>

#include "common/shared_work.h"

namespace evaluacion {
namespace {

constexpr Eigen::Index kTile = 256;

using Block = Eigen::Block<Eigen::MatrixXd>;

Eigen::Index tiles(Eigen::Index size) { return (size + kTile - 1) / kTile; }
Eigen::Index width(Eigen::Index size, Eigen::Index tile) { return std::min(kTile, size - tile * kTile); }

// LDL′ of one diagonal tile, column by column: l = v / d_j of the column's
// v below the diagonal, then every later column m takes l v_m off.
bool factor_tile(Block b, Eigen::VectorXd& d, Eigen::Index at) {
  const Eigen::Index w = b.cols();
  for (Eigen::Index j = 0; j < w; ++j) {
    const double dj = b(j, j);
    if (!(dj > 0)) return false;
    d[at + j] = dj;
    const Eigen::Index rest = w - j - 1;
    const Eigen::VectorXd v = b.col(j).tail(rest);
    b.col(j).tail(rest) = v / dj;
    for (Eigen::Index m = 0; m < rest; ++m) {
      b.col(j + 1 + m).tail(rest - m) -= b.col(j).tail(rest - m) * v[m];
    }
  }
  return true;
}

// Eigen cuts a product's inner dimension into pieces sized from the cache
// sizes it finds on the processor, and each piece is summed apart: with sizes
// found, two PCs could round a tile's product differently. The sizes are fixed
// instead (those of a usual PC), so every PC sums in the same pieces.
void fix_product_pieces() {
  static const bool fixed = [] {
    Eigen::setCpuCacheSizes(32 * 1024, 256 * 1024, 2 * 1024 * 1024);
    return true;
  }();
  (void)fixed;
}

}  // namespace

// Right-looking by panels: the panel's diagonal tile, its tiles below
// (L_ik = A_ik L_kk⁻ᵀ D_k⁻¹), then every later tile A_ij −= L_ik (L_jk D_k)′.
bool DenseBlock::factor(Eigen::MatrixXd& a, Eigen::VectorXd& d, int threads) {
  fix_product_pieces();
  const Eigen::Index n = a.rows();
  const Eigen::Index count = tiles(n);
  d.resize(n);
  Eigen::MatrixXd scaled(n, kTile);  // L_ik D_k of the panel's tiles
  for (Eigen::Index k = 0; k < count; ++k) {
    const Eigen::Index c = k * kTile;
    const Eigen::Index w = width(n, k);
    if (!factor_tile(a.block(c, c, w, w), d, c)) return false;
    const Eigen::Index below = count - k - 1;
    herd::share_among(static_cast<int>(below), threads, [&](int t) {
      const Eigen::Index r = c + w + t * kTile;
      const Eigen::Index h = width(n, k + 1 + t);
      Block tile = a.block(r, c, h, w);
      a.block(c, c, w, w).transpose().triangularView<Eigen::UnitUpper>().solveInPlace<Eigen::OnTheRight>(tile);
      scaled.block(r, 0, h, w) = tile;
      tile = tile * d.segment(c, w).cwiseInverse().asDiagonal();
    });
    const int pairs = static_cast<int>(below * (below + 1) / 2);
    herd::share_among(pairs, threads, [&](int p) {
      Eigen::Index i = 0;
      while ((i + 1) * (i + 2) / 2 <= p) ++i;
      const Eigen::Index j = p - i * (i + 1) / 2;
      const Eigen::Index ri = c + w + i * kTile, rj = c + w + j * kTile;
      const Eigen::Index hi = width(n, k + 1 + i), hj = width(n, k + 1 + j);
      a.block(ri, rj, hi, hj).noalias() -= a.block(ri, c, hi, w) * scaled.block(rj, 0, hj, w).transpose();
    });
  }
  return true;
}

// First M = L⁻¹ in place, panels from the last: M_kk = L_kk⁻¹ and the tiles
// below, −M₂₂ L₂₁ M_kk with M₂₂ the part already inverted. Then Z = M′ D⁻¹ M
// in place, panels from the first: the panel's column of tiles,
// Z_ik = M_·i′ D⁻¹ M_·k, needs M only in this panel (copied first) and in
// later ones.
void DenseBlock::invert(Eigen::MatrixXd& a, const Eigen::VectorXd& d, int threads) {
  fix_product_pieces();
  const Eigen::Index n = a.rows();
  const Eigen::Index count = tiles(n);
  Eigen::MatrixXd panel(n, kTile), copy(n, kTile);
  for (Eigen::Index k = count - 1; k >= 0; --k) {
    const Eigen::Index c = k * kTile;
    const Eigen::Index w = width(n, k);
    const Eigen::MatrixXd inverse_kk =
        a.block(c, c, w, w).triangularView<Eigen::UnitLower>().solve(Eigen::MatrixXd::Identity(w, w));
    a.block(c, c, w, w).triangularView<Eigen::StrictlyLower>() = inverse_kk;
    const Eigen::Index below = count - k - 1;
    const Eigen::Index start = c + w;
    herd::share_among(static_cast<int>(below), threads, [&](int t) {
      const Eigen::Index r = start + t * kTile;
      const Eigen::Index h = width(n, k + 1 + t);
      panel.block(r, 0, h, w).noalias() = a.block(r, c, h, w) * inverse_kk.triangularView<Eigen::UnitLower>();
    });
    herd::share_among(static_cast<int>(below), threads, [&](int t) {
      const Eigen::Index r = start + t * kTile;
      const Eigen::Index h = width(n, k + 1 + t);
      Eigen::MatrixXd out = a.block(r, r, h, h).triangularView<Eigen::UnitLower>() * panel.block(r, 0, h, w);
      if (r > start) out.noalias() += a.block(r, start, h, r - start) * panel.block(start, 0, r - start, w);
      a.block(r, c, h, w) = -out;
    });
  }
  for (Eigen::Index k = 0; k < count; ++k) {
    const Eigen::Index c = k * kTile;
    const Eigen::Index w = width(n, k);
    const Eigen::Index rest = n - c;
    copy.block(0, 0, rest, w) = a.block(c, c, rest, w);
    copy.block(0, 0, w, w).triangularView<Eigen::StrictlyUpper>().setZero();
    copy.block(0, 0, w, w).diagonal().setOnes();
    panel.block(0, 0, rest, w) = d.tail(rest).cwiseInverse().asDiagonal() * copy.block(0, 0, rest, w);
    herd::share_among(static_cast<int>(count - k), threads, [&](int t) {
      const Eigen::Index r = c + t * kTile;
      const Eigen::Index h = width(n, k + t);
      const Eigen::Index from = r - c;
      if (t == 0) {
        const Eigen::MatrixXd z = copy.block(0, 0, rest, w).transpose() * panel.block(0, 0, rest, w);
        a.block(c, c, w, w).triangularView<Eigen::Lower>() = z;
        return;
      }
      Eigen::MatrixXd z = a.block(r, r, h, h).triangularView<Eigen::UnitLower>().transpose() * panel.block(from, 0, h, w);
      const Eigen::Index after = n - r - h;
      if (after > 0) z.noalias() += a.block(r + h, r, after, h).transpose() * panel.block(from + h, 0, after, w);
      a.block(r, c, h, w) = z;
    });
  }
}

void DenseBlock::solve_with_factor(const Eigen::MatrixXd& a, const Eigen::VectorXd& d, Eigen::Ref<Eigen::VectorXd> x) {
  a.triangularView<Eigen::UnitLower>().solveInPlace(x);
  x = x.cwiseQuotient(d);
  a.triangularView<Eigen::UnitLower>().transpose().solveInPlace(x);
}

void DenseBlock::solve_with_inverse(const Eigen::MatrixXd& z, Eigen::Ref<Eigen::VectorXd> x) {
  const Eigen::VectorXd b = x;
  x.noalias() = z.selfadjointView<Eigen::Lower>() * b;
}

}  // namespace evaluacion
