// Symmetric eigensolver: Householder tridiagonalisation, implicit QL with eigenvectors,
// back-transformation of the vectors.
//
// Every element sees the same floating-point operations in the same order as in the
// textbook loops on a packed lower triangle; only the storage and the loop nesting
// differ, so that the inner loops run over contiguous memory and vectorise:
// - the matrix is held full (both triangles, column-major), so that A u is a sum of
//   scaled columns taken in column order, which is the order the packed form adds in;
// - a QL sweep's rotations are kept and then applied to the eigenvectors a panel of
//   components at a time, each component seeing the rotations in the sweep's order;
// - the back-transformation works on panels of eigenvectors, their dot products with
//   a reflector in the lanes of one vector.
#include <Eigen/Core>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/hamiltonian.h"

namespace engine {

namespace {

// Rows (QL) and vectors (back-transformation) handled together.
constexpr int kLanes = 8;
using Lanes = Eigen::Array<double, kLanes, 1>;
using LanesMap = Eigen::Map<Lanes>;

// An m x m table cut into panels of kLanes along one side: entry (index, lane) of panel
// c at (c * m + index) * kLanes, the lanes beyond m zero. For the QL sweeps a panel
// holds kLanes components of every vector (index = vector); for the back-transformation
// kLanes vectors with all their components (index = component). Each panel is
// contiguous, so a sweep or a reflector walks it in order.
struct Panels {
  int order = 0;
  int count = 0;
  std::vector<double> cells;

  explicit Panels(int m)
      : order(m),
        count((m + kLanes - 1) / kLanes),
        cells(static_cast<std::size_t>(count) * static_cast<std::size_t>(m) * kLanes, 0.0) {}
  double* at(int panel, int index) {
    return cells.data() +
           (static_cast<std::size_t>(panel) * static_cast<std::size_t>(order) + static_cast<std::size_t>(index)) *
               kLanes;
  }
  // Entry (r, c) of the table: r along the panels' cut, c the index.
  double& cell(int r, int c) { return at(r / kLanes, c)[r % kLanes]; }
};

// The reduction's result: diagonal, sub-diagonal (e[0] = 0) and the reflectors: u_i in
// a's column i above the diagonal, with h[i] their scale (0 for none).
struct Tridiagonal {
  std::vector<double> d;
  std::vector<double> e;
  std::vector<double> h;
};

// Reduces the full symmetric matrix a (order m, lower triangle authoritative).
Tridiagonal tridiagonalize(SquareMatrix& a) {
  const int m = a.order;
  const std::size_t order = static_cast<std::size_t>(m);
  Tridiagonal t{std::vector<double>(order), std::vector<double>(order), std::vector<double>(order)};
  double* const A = a.cells.data();
  auto col = [&](int c) { return A + static_cast<std::size_t>(c) * order; };
  for (int c = 0; c < m; ++c)
    for (int r = c + 1; r < m; ++r) col(r)[c] = col(c)[r];
  double* const E = t.e.data();
  for (int i = m - 1; i >= 0; --i) {
    double* const u = col(i);  // row i of the lower triangle
    double h = 0.0;
    double scale = 0.0;
    for (int k = 0; k < i; ++k) scale += std::abs(u[k]);
    if (i == 0 || scale <= kReductionThreshold) {
      E[i] = 0.0;
    } else {
      for (int k = 0; k < i; ++k) {
        u[k] /= scale;
        h += u[k] * u[k];
      }
      double f = u[i - 1];
      const double g = f >= 0.0 ? -std::sqrt(h) : std::sqrt(h);
      E[i] = scale * g;
      h -= f * g;
      u[i - 1] = f - g;
      if (i > 1) {
        using Vector = Eigen::Map<Eigen::ArrayXd>;
        Vector p(E, i);
        p.setZero();
        for (int k = 0; k < i; ++k) p += Vector(col(k), i) * u[k];
        f = 0.0;
        for (int j = 0; j < i; ++j) {
          E[j] /= h;
          f += E[j] * u[j];
        }
        const double hh = f / (h + h);
        const Vector uv(u, i);
        p -= hh * uv;
        // A := A - u q^T - q u^T; element (j, k), k <= j, as (A - u_j q_k) - q_j u_k, and
        // its mirror the same.
        for (int k = 0; k < i; ++k) {
          Vector c(col(k), i);
          const double uk = u[k];
          const double qk = E[k];
          c.head(k) = c.head(k) - p.head(k) * uk - uv.head(k) * qk;
          c.tail(i - k) = c.tail(i - k) - uv.tail(i - k) * qk - p.tail(i - k) * uk;
        }
      }
      for (int k = 0; k < i; ++k) u[k] *= scale;
    }
    t.d[static_cast<std::size_t>(i)] = u[i];
    t.h[static_cast<std::size_t>(i)] = scale * scale * h;
  }
  return t;
}

// Applies one sweep's rotations (rotation i mixes vectors i and i+1, taken from n-1
// down to l) to the vectors, a panel of components at a time.
void applySweep(Panels& z, int l, int n, const std::vector<double>& cs, const std::vector<double>& sn) {
  for (int panel = 0; panel < z.count; ++panel) {
    Lanes next = LanesMap(z.at(panel, n));
    for (int i = n - 1; i >= l; --i) {
      const double c = cs[static_cast<std::size_t>(i)];
      const double s = sn[static_cast<std::size_t>(i)];
      const Lanes zi = LanesMap(z.at(panel, i));
      LanesMap(z.at(panel, i + 1)) = s * zi + c * next;
      next = c * zi - s * next;
    }
    LanesMap(z.at(panel, l)) = next;
  }
}

// QL iteration on the tridiagonal matrix, accumulating the rotations into the vectors
// z (panels of components, starting as the identity). Returns 0, or the 1-based index of the
// eigenvalue that did not converge within `iterationLimit` sweeps.
int solveTridiagonal(std::vector<double>& d, std::vector<double>& e, Panels& z, int iterationLimit) {
  const int m = z.order;
  if (m <= 1) return 0;
  double* const D = d.data();
  double* const E = e.data();
  std::vector<double> cs(static_cast<std::size_t>(m)), sn(static_cast<std::size_t>(m));
  for (int i = 1; i < m; ++i) E[i - 1] = E[i];
  E[m - 1] = 0.0;
  double f = 0.0;
  double b = 0.0;
  for (int l = 0; l < m; ++l) {
    int sweeps = 0;
    const double h = kMachineEpsilon * (std::abs(D[l]) + std::abs(E[l]));
    if (b < h) b = h;
    int n = l;  // first index from l on with a negligible sub-diagonal element
    while (n < m - 1 && !(std::abs(E[n]) <= b)) ++n;
    if (n != l) {
      do {
        if (sweeps == iterationLimit) return l + 1;
        ++sweeps;
        const int l1 = l + 1;
        double g = D[l];
        double p = (D[l1] - g) / (2.0 * E[l]);
        double r = std::sqrt(p * p + 1.0);
        D[l] = E[l] / (p + (p >= 0.0 ? r : -r));
        double shift = g - D[l];
        for (int i = l1; i < m; ++i) D[i] -= shift;
        f += shift;
        p = D[n];
        double c = 1.0;
        double s = 0.0;
        for (int i = n - 1; i >= l; --i) {
          g = c * E[i];
          const double hc = c * p;
          if (std::abs(p) >= std::abs(E[i])) {
            c = E[i] / p;
            r = std::sqrt(c * c + 1.0);
            E[i + 1] = s * p * r;
            s = c / r;
            c = 1.0 / r;
          } else {
            c = p / E[i];
            r = std::sqrt(c * c + 1.0);
            E[i + 1] = s * E[i] * r;
            s = 1.0 / r;
            c = c * s;
          }
          p = c * D[i] - s * g;
          D[i + 1] = hc + s * (c * g + s * D[i]);
          cs[static_cast<std::size_t>(i)] = c;
          sn[static_cast<std::size_t>(i)] = s;
        }
        applySweep(z, l, n, cs, sn);
        E[l] = s * p;
        D[l] = c * p;
      } while (std::abs(E[l]) > b);
    }
    D[l] += f;
  }
  // Ascending order by selection; a later value is taken only when strictly smaller.
  for (int i = 0; i + 1 < m; ++i) {
    int k = i;
    double p = D[i];
    for (int j = i + 1; j < m; ++j) {
      if (D[j] < p) {
        k = j;
        p = D[j];
      }
    }
    if (k == i) continue;
    D[k] = D[i];
    D[i] = p;
    for (int panel = 0; panel < z.count; ++panel)
      std::swap_ranges(z.at(panel, i), z.at(panel, i) + kLanes, z.at(panel, k));
  }
  return 0;
}

// Applies the reflectors kept in a, u_1 first, to the vectors y (panels of vectors).
void backTransform(const SquareMatrix& a, const std::vector<double>& h, Panels& y) {
  const int m = a.order;
  for (int panel = 0; panel < y.count; ++panel) {
    for (int i = 1; i < m; ++i) {
      const double hi = h[static_cast<std::size_t>(i)];
      if (hi == 0.0) continue;
      const double* const u = a.cells.data() + static_cast<std::size_t>(i) * static_cast<std::size_t>(m);
      Lanes s = Lanes::Zero();
      for (int k = 0; k < i; ++k) s += u[k] * LanesMap(y.at(panel, k));
      s /= hi;
      for (int k = 0; k < i; ++k) LanesMap(y.at(panel, k)) -= s * u[k];
    }
  }
}

}  // namespace

EigenSystem SolveSymmetric(SquareMatrix a, int iterationLimit) {
  const int m = a.order;
  if (m < 0 || a.cells.size() != static_cast<std::size_t>(m) * static_cast<std::size_t>(m))
    throw std::logic_error("eigensolver: a matrix of another size than its order");
  EigenSystem result;
  Tridiagonal t = tridiagonalize(a);
  Panels z(m);
  for (int k = 0; k < m; ++k) z.cell(k, k) = 1.0;
  result.error = solveTridiagonal(t.d, t.e, z, iterationLimit);
  Panels y(m);
  for (int v = 0; v < m; ++v)
    for (int k = 0; k < m; ++k) y.cell(v, k) = z.cell(k, v);
  backTransform(a, t.h, y);
  result.Z = SquareMatrix(m);
  for (int v = 0; v < m; ++v)
    for (int k = 0; k < m; ++k) result.Z.at(k, v) = y.cell(v, k);
  result.E = std::move(t.d);
  return result;
}

}  // namespace engine
