// Symmetric eigensolver on a packed lower triangle: Householder tridiagonalisation,
// implicit QL with eigenvectors, back-transformation of the vectors.
#include <cmath>
#include <utility>

#include "engine/hamiltonian.h"

namespace engine {

// Works from the last row up: step i reflects row i so that only its element next to the diagonal
// remains, then updates the leading block of rows 0..i-1. Row i keeps the reflector u, and its
// diagonal cell ends up holding H = |u|^2 / 2, the divisor that BackTransformVectors needs.
void TridiagonalizePacked(int m, std::vector<double>& a, std::vector<double>& d,
                          std::vector<double>& e) {
  d.assign(m, 0.0);
  e.assign(m, 0.0);
  for (int i = m - 1; i >= 0; --i) {
    const std::size_t row = PackedIndex(i, 0);
    double h = 0.0;
    double scale = 0.0;
    // Dividing by the sum of magnitudes keeps the squares below from overflowing or vanishing.
    for (int k = 0; k < i; ++k) scale += std::abs(a.at(row + k));
    // A skipped row leaves h at 0, so its diagonal cell becomes 0 and marks it as having no
    // reflector.
    if (i == 0 || scale <= kReductionThreshold) {
      e.at(i) = 0.0;
    } else {
      for (int k = 0; k < i; ++k) {
        a.at(row + k) /= scale;
        h += a.at(row + k) * a.at(row + k);
      }
      const std::size_t last = row + i - 1;
      double f = a.at(last);
      // The sign is opposite to f, so f - g adds two magnitudes and loses no digits. For the
      // off-diagonal row (3, 4): scale 7, f = 4/7, g = -5/7, e = -5, and the stored reflector
      // becomes (3, 9) with H = 45.
      double g = f >= 0.0 ? -std::sqrt(h) : std::sqrt(h);
      e.at(i) = scale * g;
      h -= f * g;
      a.at(last) = f - g;
      if (i > 1) {
        // p = A u / h into e(0..i-1), the packed leading block walked row by row.
        std::size_t jk = 0;
        // The lower part of e serves as workspace here; later steps overwrite it with the final
        // sub-diagonal. Each stored element is used twice, for (j, k) and for its mirror (k, j).
        for (int j = 0; j < i; ++j) {
          f = a.at(row + j);
          g = 0.0;
          for (int k = 0; k < j; ++k) {
            g += a.at(jk) * a.at(row + k);
            e.at(k) += a.at(jk) * f;
            ++jk;
          }
          e.at(j) = g + a.at(jk) * f;
          ++jk;
        }
        f = 0.0;
        for (int j = 0; j < i; ++j) {
          e.at(j) /= h;
          f += e.at(j) * a.at(row + j);
        }
        // With q = p - hh u, the two-sided reflection becomes the symmetric update A - u q' - q
        // u', so the lower triangle alone is enough.
        const double hh = f / (h + h);
        for (int j = 0; j < i; ++j) e.at(j) -= hh * a.at(row + j);
        jk = 0;
        for (int j = 0; j < i; ++j) {
          f = a.at(row + j);
          g = e.at(j);
          for (int k = 0; k <= j; ++k) {
            a.at(jk) = a.at(jk) - f * e.at(k) - g * a.at(row + k);
            ++jk;
          }
        }
      }
      for (int k = 0; k < i; ++k) a.at(row + k) *= scale;
    }
    // The diagonal must be copied out before the next line replaces its cell with H.
    d.at(i) = a.at(row + i);
    a.at(row + i) = scale * scale * h;
  }
}

int SolveTridiagonalQL(int m, std::vector<double>& d, std::vector<double>& e, SquareMatrix& z,
                       int iterationLimit) {
  if (m <= 1) return 0;
  // Moves e down one place, so that e(i) now couples i and i + 1; the last cell becomes 0.
  for (int i = 1; i < m; ++i) e.at(i - 1) = e.at(i);
  e.at(m - 1) = 0.0;
  double f = 0.0;
  double b = 0.0;
  for (int l = 0; l < m; ++l) {
    int sweeps = 0;
    const double h = kMachineEpsilon * (std::abs(d.at(l)) + std::abs(e.at(l)));
    // The threshold b only grows, so an element is judged against the largest scale met so far.
    if (b < h) b = h;
    int n = l;  // first index from l on with a negligible sub-diagonal element
    while (n < m - 1 && !(std::abs(e.at(n)) <= b)) ++n;
    if (n != l) {
      do {
        // Leaves before the shifts in f are added back to d(l), and before the sort.
        if (sweeps == iterationLimit) return l + 1;
        ++sweeps;
        const int l1 = l + 1;
        double g = d.at(l);
        // The shift is taken from the leading 2 x 2 block. For d = (2, 2), e = 1: p = 0, r = 1,
        // the shift is 1, and one sweep leaves d = (0, 2), which the added shift turns into the
        // eigenvalues 1 and 3.
        double p = (d.at(l1) - g) / (2.0 * e.at(l));
        double r = std::sqrt(p * p + 1.0);
        // p and r are added with the same sign, which avoids cancellation and a zero divisor.
        d.at(l) = e.at(l) / (p + (p >= 0.0 ? r : -r));
        double shift = g - d.at(l);
        for (int i = l1; i < m; ++i) d.at(i) -= shift;
        f += shift;
        p = d.at(n);
        double c = 1.0;
        double s = 0.0;
        // The sweep runs upwards from n to l, passing c, s and p from one rotation to the next, so
        // its order cannot change.
        for (int i = n - 1; i >= l; --i) {
          g = c * e.at(i);
          const double hc = c * p;
          // Dividing by the larger of the two magnitudes keeps the ratio at most 1 in size.
          if (std::abs(p) >= std::abs(e.at(i))) {
            c = e.at(i) / p;
            r = std::sqrt(c * c + 1.0);
            e.at(i + 1) = s * p * r;
            s = c / r;
            c = 1.0 / r;
          } else {
            c = p / e.at(i);
            r = std::sqrt(c * c + 1.0);
            e.at(i + 1) = s * e.at(i) * r;
            s = 1.0 / r;
            c = c * s;
          }
          p = c * d.at(i) - s * g;
          d.at(i + 1) = hc + s * (c * g + s * d.at(i));
          for (int k = 0; k < m; ++k) {
            const double zk = z.at(k, i + 1);
            z.at(k, i + 1) = s * z.at(k, i) + c * zk;
            z.at(k, i) = c * z.at(k, i) - s * zk;
          }
        }
        e.at(l) = s * p;
        d.at(l) = c * p;
      } while (std::abs(e.at(l)) > b);
    }
    // Puts back the sum of all shifts so far, since they were subtracted from every diagonal
    // element from l on.
    d.at(l) += f;
  }
  // Ascending order by selection; a later value is taken only when strictly smaller.
  for (int i = 0; i + 1 < m; ++i) {
    int k = i;
    double p = d.at(i);
    for (int j = i + 1; j < m; ++j) {
      if (d.at(j) < p) {
        k = j;
        p = d.at(j);
      }
    }
    if (k == i) continue;
    d.at(k) = d.at(i);
    d.at(i) = p;
    // The vector columns move with their eigenvalues; otherwise E and Z would no longer match.
    for (int j = 0; j < m; ++j) std::swap(z.at(j, i), z.at(j, k));
  }
  return 0;
}

// Reflectors are applied in ascending order, the reverse of the order in which the reduction made
// them. Each one changes only the components 0..i-1 of a vector, by z - u (u'z) / H.
void BackTransformVectors(int m, const std::vector<double>& a, SquareMatrix& z) {
  for (int i = 1; i < m; ++i) {
    const std::size_t row = PackedIndex(i, 0);
    const double h = a.at(row + i);
    // Zero marks a row that the reduction skipped; dividing by it would spoil the vectors.
    if (h == 0.0) continue;
    for (int p = 0; p < m; ++p) {
      double s = 0.0;
      for (int k = 0; k < i; ++k) s += a.at(row + k) * z.at(k, p);
      s /= h;
      for (int k = 0; k < i; ++k) z.at(k, p) -= s * a.at(row + k);
    }
  }
}

// Takes the matrix by value because the reduction overwrites it with the reflectors, which the
// last step then reads.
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
