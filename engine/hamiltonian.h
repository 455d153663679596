// The Hamiltonian of one block in its symmetry-adapted functions and its eigensystem.
//
// The block matrix is held full (both triangles) and diagonalised by Householder
// reduction to tridiagonal form, implicit QL iteration with eigenvectors, and
// back-transformation.
#pragma once

#include <vector>

#include "engine/io.h"
#include "engine/productbasis.h"
#include "engine/spinparameters.h"

namespace engine {

// Spacing of doubles at 1.0, the QL convergence scale.
inline constexpr double kMachineEpsilon = 0x1.0p-52;
// Rows whose off-diagonal sum is at most this count as already reduced.
inline constexpr double kReductionThreshold = 1.0e-17;
// QL sweeps allowed for one eigenvalue.
inline constexpr int kQlIterationLimit = 30;

// A square matrix stored column after column; (row, col) are 0-based.
struct SquareMatrix {
  int order = 0;
  std::vector<double> cells;

  explicit SquareMatrix(int n = 0) : order(n), cells(static_cast<std::size_t>(n) * n, 0.0) {}
  double& at(int row, int col) { return cells.at(Index(row, col)); }
  double at(int row, int col) const { return cells.at(Index(row, col)); }

 private:
  std::size_t Index(int row, int col) const { return static_cast<std::size_t>(col) * order + row; }
};

// The eigensystem of a block: E ascending after success, column p of Z is eigenvector p
// on the block's functions. error is 0, or the 1-based eigenvalue whose QL iteration
// did not converge (then E is unsorted and only E(1..error-1) are final).
struct EigenSystem {
  std::vector<double> E;
  SquareMatrix Z;
  int error = 0;
};

// Appends H applied to the product function `code`, times c, to the sparse list.
// The coupling table is SpinParameters::j after the transformation.
void HamiltonianElement(const SpinParameters& p, StateCode code, double c, std::vector<Term>& list);

// The eigensystem of the symmetric matrix a (its lower triangle is read): reduction,
// QL with Z = I, back-transformation (also after a QL error).
EigenSystem SolveSymmetric(SquareMatrix a, int iterationLimit = kQlIterationLimit);

// The block matrix A(I, J) = <function J | H | function I>, both triangles.
SquareMatrix BuildBlockMatrix(const std::vector<BlockFunction>& functions, const SpinParameters& p);

// Builds and diagonalises the block's Hamiltonian; when the QL iteration fails, the
// report gets " =>=> ERROR IN HAMMAT <=<=" with the eigenvalue's number and the case
// goes on. An empty block gives an empty system.
EigenSystem HAMMAT(const std::vector<BlockFunction>& functions, const SpinParameters& p, RecordSink& report,
                   int iterationLimit = kQlIterationLimit);

}  // namespace engine
