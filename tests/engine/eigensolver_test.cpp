// The symmetric eigensolver against LAPACK.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/hamiltonian.h"
#include "tests/engine/reference.h"

namespace engine {
namespace {

// Replaces the cells wholesale, so the caller must pass exactly m * m values; nothing here checks
// the length.
SquareMatrix Full(int m, const std::vector<double>& cells) {
  SquareMatrix a(m);
  a.cells = cells;
  return a;
}

// Checks the solver's result on the full symmetric matrix (column-major).
void ExpectSolves(int m, const std::vector<double>& full, const std::string& what) {
  const EigenSystem r = SolveSymmetric(Full(m, full));
  const auto ref = enginetest::LapackEigen(m, full);
  ASSERT_EQ(r.error, 0) << what;
  // ASSERT leaves this helper at once, so the loops below cannot index past a short E.
  ASSERT_EQ(static_cast<int>(r.E.size()), m) << what;
  // The tolerances scale with the matrix: norm is the largest cell, radius the largest eigenvalue,
  // both by magnitude. The floor of 1e-300 keeps the limits above zero for the zero matrix.
  double norm = 0.0;
  for (double x : full) norm = std::max(norm, std::abs(x));
  double radius = 0.0;
  for (double v : ref.values) radius = std::max(radius, std::abs(v));
  for (int p = 0; p < m; ++p) {
    EXPECT_NEAR(r.E[p], ref.values[p], 1e-9 * std::max(radius, 1e-300)) << what << " E" << p;
    if (p > 0) { EXPECT_LE(r.E[p - 1], r.E[p]) << what; }
  }
  double worstResidual = 0.0;
  double worstOrthogonality = 0.0;
  for (int p = 0; p < m; ++p) {
    for (int i = 0; i < m; ++i) {
      double az = 0.0;
      // Row i of A times eigenvector p, which is column p of Z. The residual A z - E z ties each
      // vector to its own eigenvalue.
      for (int k = 0; k < m; ++k) az += full[static_cast<std::size_t>(k) * m + i] * r.Z.at(k, p);
      worstResidual = std::max(worstResidual, std::abs(az - r.E[p] * r.Z.at(i, p)));
    }
    // Taking q up to p covers every pair once, and q == p checks unit length. The residual alone
    // would accept two parallel vectors for a repeated eigenvalue.
    for (int q = 0; q <= p; ++q) {
      double dot = 0.0;
      for (int k = 0; k < m; ++k) dot += r.Z.at(k, p) * r.Z.at(k, q);
      worstOrthogonality = std::max(worstOrthogonality, std::abs(dot - (p == q ? 1.0 : 0.0)));
    }
  }
  EXPECT_LE(worstResidual, 1e-9 * std::max(norm, 1e-300) * m) << what;
  EXPECT_LE(worstOrthogonality, 1e-12) << what;
}

std::vector<double> RandomSymmetric(int m, std::mt19937_64& rng) {
  std::uniform_real_distribution<double> u(-100.0, 100.0);
  std::vector<double> a(static_cast<std::size_t>(m) * m);
  for (int i = 0; i < m; ++i) {
    for (int j = 0; j <= i; ++j) {
      // Both mirrored cells get the same draw, so the matrix is symmetric to the last bit.
      a[static_cast<std::size_t>(j) * m + i] = a[static_cast<std::size_t>(i) * m + j] = u(rng);
    }
  }
  return a;
}

// Q diag(values) Q^T with a random orthogonal Q.
std::vector<double> WithSpectrum(const std::vector<double>& values, std::mt19937_64& rng) {
  const int m = static_cast<int>(values.size());
  // The eigenvectors of a symmetric matrix are orthonormal, which makes them a ready random Q.
  const auto q = enginetest::LapackEigen(m, RandomSymmetric(m, rng)).vectors;
  std::vector<double> a(static_cast<std::size_t>(m) * m, 0.0);
  for (int i = 0; i < m; ++i) {
    for (int j = 0; j < m; ++j) {
      double s = 0.0;
      for (int k = 0; k < m; ++k) {
        s += q[static_cast<std::size_t>(k) * m + i] * values[k] * q[static_cast<std::size_t>(k) * m + j];
      }
      a[static_cast<std::size_t>(j) * m + i] = s;
    }
  }
  // The sums for (i, j) and (j, i) multiply in a different order and may round differently;
  // copying one triangle makes them equal.
  for (int i = 0; i < m; ++i) {
    for (int j = 0; j < i; ++j) a[static_cast<std::size_t>(i) * m + j] = a[static_cast<std::size_t>(j) * m + i];
  }
  return a;
}

TEST(EigenSolver, RandomSymmetricMatricesUpTo91) {
  std::mt19937_64 rng(1994);
  for (int m = 1; m <= 91; ++m) ExpectSolves(m, RandomSymmetric(m, rng), "random m=" + std::to_string(m));
}

TEST(EigenSolver, DegenerateSpectra) {
  std::mt19937_64 rng(7);
  // Vectors of a repeated eigenvalue are determined only up to a rotation among themselves, so
  // ExpectSolves tests residual and orthogonality and compares just the eigenvalues with LAPACK.
  const std::vector<std::vector<double>> spectra = {
      {5.0, 5.0},
      {1.0, 1.0, 1.0, 2.0, 2.0, -3.0},
      {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1e-3},
      std::vector<double>(30, -2.5),
  };
  for (const auto& s : spectra)
    ExpectSolves(static_cast<int>(s.size()), WithSpectrum(s, rng), "spectrum n=" + std::to_string(s.size()));
  // Many eigenvalues in few clusters, at the largest order.
  std::vector<double> clusters;
  // Four values, -20, -7.5, 5 and 17.5, each occur 22 or 23 times among the 91.
  for (int k = 0; k < 91; ++k) clusters.push_back(static_cast<double>(k % 4) * 12.5 - 20.0);
  ExpectSolves(91, WithSpectrum(clusters, rng), "clusters 91");
}

TEST(EigenSolver, MatricesThatNeedNoReduction) {
  for (const double x : {0.0, 3.0}) {
    std::vector<double> a(16, 0.0);
    // In a 4 by 4 matrix the diagonal cells lie m + 1 = 5 apart; below, with order 5, they lie 6
    // apart.
    for (int i = 0; i < 4; ++i) a[i * 5] = x;
    ExpectSolves(4, a, "diagonal " + std::to_string(x));
  }
  // A diagonal matrix with repeats, out of order, plus couplings below the row threshold.
  std::vector<double> d{4.0, -1.0, 4.0, 0.5, -1.0};
  std::vector<double> a(25, 0.0);
  for (int i = 0; i < 5; ++i) a[i * 6] = d[i];
  // Set in both triangles to stay symmetric; 1e-18 is far below the rounding step of 4.0.
  a[1 * 5 + 0] = a[0 * 5 + 1] = 1e-18;
  ExpectSolves(5, a, "diagonal with tiny coupling");
}

TEST(EigenSolver, OrderOneIsItsOwnEigensystem) {
  const EigenSystem r = SolveSymmetric(Full(1, {-4.25}));
  ASSERT_EQ(r.E.size(), 1u);
  EXPECT_DOUBLE_EQ(r.E[0], -4.25);
  // The sign is fixed too: the vector must be +1, not -1. Order 0 is accepted and gives no
  // eigenvalues.
  EXPECT_DOUBLE_EQ(r.Z.at(0, 0), 1.0);
  EXPECT_EQ(r.error, 0);
  EXPECT_TRUE(SolveSymmetric(SquareMatrix(0)).E.empty());
}

TEST(EigenSolver, ReportsTheEigenvalueWhoseIterationDidNotConverge) {
  std::mt19937_64 rng(3);
  const auto full = RandomSymmetric(6, rng);
  // The second argument limits the iterations. With 0 or 1 the first eigenvalue already fails, and
  // error counts from 1 because 0 means success; the default limit is enough for the same matrix.
  EXPECT_EQ(SolveSymmetric(Full(6, full), 0).error, 1);
  EXPECT_EQ(SolveSymmetric(Full(6, full), 1).error, 1);
  EXPECT_EQ(SolveSymmetric(Full(6, full)).error, 0);
}

}  // namespace
}  // namespace engine
