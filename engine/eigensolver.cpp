// Symmetric eigensolver on a packed lower triangle: Householder tridiagonalisation,
// implicit QL with eigenvectors, back-transformation of the vectors.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/hamiltonian.h"

namespace engine {

namespace {

// The loops below index within these bounds; they are checked once here.
void requireSizes(int m, std::size_t packed, std::size_t vectors, const SquareMatrix* z) {
  if (m < 0 || packed < PackedIndex(m, 0) || vectors < static_cast<std::size_t>(m) ||
      (z && (z->order != m || z->cells.size() != static_cast<std::size_t>(m) * m)))
    throw std::logic_error("eigensolver: tables smaller than the order");
}

}  // namespace

void TridiagonalizePacked(int m, std::vector<double>& a, std::vector<double>& d,
                          std::vector<double>& e) {
  d.assign(m, 0.0);
  e.assign(m, 0.0);
  requireSizes(m, a.size(), static_cast<std::size_t>(m), nullptr);
  double* const A = a.data();
  double* const D = d.data();
  double* const E = e.data();
  for (int i = m - 1; i >= 0; --i) {
    double* const row = A + PackedIndex(i, 0);
    double h = 0.0;
    double scale = 0.0;
    for (int k = 0; k < i; ++k) scale += std::abs(row[k]);
    if (i == 0 || scale <= kReductionThreshold) {
      E[i] = 0.0;
    } else {
      for (int k = 0; k < i; ++k) {
        row[k] /= scale;
        h += row[k] * row[k];
      }
      double f = row[i - 1];
      double g = f >= 0.0 ? -std::sqrt(h) : std::sqrt(h);
      E[i] = scale * g;
      h -= f * g;
      row[i - 1] = f - g;
      if (i > 1) {
        // p = A u / h into e(0..i-1), the packed leading block walked row by row.
        std::size_t jk = 0;
        for (int j = 0; j < i; ++j) {
          f = row[j];
          g = 0.0;
          for (int k = 0; k < j; ++k) {
            g += A[jk] * row[k];
            E[k] += A[jk] * f;
            ++jk;
          }
          E[j] = g + A[jk] * f;
          ++jk;
        }
        f = 0.0;
        for (int j = 0; j < i; ++j) {
          E[j] /= h;
          f += E[j] * row[j];
        }
        const double hh = f / (h + h);
        for (int j = 0; j < i; ++j) E[j] -= hh * row[j];
        jk = 0;
        for (int j = 0; j < i; ++j) {
          f = row[j];
          g = E[j];
          for (int k = 0; k <= j; ++k) {
            A[jk] = A[jk] - f * E[k] - g * row[k];
            ++jk;
          }
        }
      }
      for (int k = 0; k < i; ++k) row[k] *= scale;
    }
    D[i] = row[i];
    row[i] = scale * scale * h;
  }
}

int SolveTridiagonalQL(int m, std::vector<double>& d, std::vector<double>& e, SquareMatrix& z,
                       int iterationLimit) {
  if (m <= 1) return 0;
  requireSizes(m, PackedIndex(m, 0), std::min(d.size(), e.size()), &z);
  double* const D = d.data();
  double* const E = e.data();
  double* const Z = z.cells.data();
  const std::size_t order = static_cast<std::size_t>(m);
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
          double* const zi = Z + static_cast<std::size_t>(i) * order;
          double* const zNext = zi + order;
          for (int k = 0; k < m; ++k) {
            const double zk = zNext[k];
            zNext[k] = s * zi[k] + c * zk;
            zi[k] = c * zi[k] - s * zk;
          }
        }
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
    std::swap_ranges(Z + static_cast<std::size_t>(i) * order,
                     Z + static_cast<std::size_t>(i + 1) * order, Z + static_cast<std::size_t>(k) * order);
  }
  return 0;
}

void BackTransformVectors(int m, const std::vector<double>& a, SquareMatrix& z) {
  if (m <= 1) return;
  requireSizes(m, a.size(), static_cast<std::size_t>(m), &z);
  const std::size_t order = static_cast<std::size_t>(m);
  for (int i = 1; i < m; ++i) {
    const double* const row = a.data() + PackedIndex(i, 0);
    const double h = row[i];
    if (h == 0.0) continue;
    for (int p = 0; p < m; ++p) {
      double* const zp = z.cells.data() + static_cast<std::size_t>(p) * order;
      double s = 0.0;
      for (int k = 0; k < i; ++k) s += row[k] * zp[k];
      s /= h;
      for (int k = 0; k < i; ++k) zp[k] -= s * row[k];
    }
  }
}

EigenSystem SolvePackedSymmetric(int m, std::vector<double> a, int iterationLimit) {
  EigenSystem result;
  result.Z = SquareMatrix(m);
  for (int k = 0; k < m; ++k) result.Z.at(k, k) = 1.0;
  std::vector<double> e;
  TridiagonalizePacked(m, a, result.E, e);
  result.error = SolveTridiagonalQL(m, result.E, e, result.Z, iterationLimit);
  BackTransformVectors(m, a, result.Z);
  return result;
}

}  // namespace engine
