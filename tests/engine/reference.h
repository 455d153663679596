// Test helpers: LAPACK as the reference eigensolver, a brute-force Hamiltonian of the
// full 2^N product space, and the permutation groups the tests use.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/productbasis.h"
#include "engine/spinparameters.h"
#include "tests/engine/test_support.h"

namespace enginetest {

// Eigenvalues (ascending) and eigenvectors (column-major) of a full symmetric matrix.
struct ReferenceEigen {
  std::vector<double> values;
  std::vector<double> vectors;
};
ReferenceEigen LapackEigen(int n, std::vector<double> columnMajor);

// A spin system as a dataset gives it, before the coupling transformation.
struct SpinSystem {
  std::vector<double> w;
  std::vector<int> iso;
  struct Coupling {
    int i, j;  // 1-based, i < j
    double j_hz, d_hz;
  };
  std::vector<Coupling> couplings;
  int size() const { return static_cast<int>(w.size()); }
};

// The full 2^N Hamiltonian built from spin matrices, indexed by StateCode.
std::vector<double> FullHamiltonian(const SpinSystem& s);

// The Fz sector of the full Hamiltonian with the given number of beta spins: its
// product states (ascending codes) and its eigensystem (eigenvalues ascending).
struct Sector {
  std::vector<int> codes;
  ReferenceEigen eigen;
};
Sector SolveSector(const std::vector<double>& full, int spins, int betaSpins);

// The Fz sector with the given number of beta spins, its eigenvalues ascending.
std::vector<double> SectorEigenvalues(const SpinSystem& s, int betaSpins);

// The engine's coefficients for the system (values set, then transformed).
engine::SpinParameters Parameters(const SpinSystem& s);

// A permutation group as the case loop holds it: read from its dataset lines, its
// classes analysed, its dimensions computed (before the degeneracy step) and its
// operators compacted.
struct CaseGroup {
  engine::CaseSymmetry symmetry;
  engine::BlockDimensions dimensions;
};
CaseGroup analyseGroup(const Group& g, int spinCount);

CaseGroup C1(int spins);
CaseGroup SwapGroup();            // two spins, {E, (1 2)}
CaseGroup PairSwapGroup();        // three spins, {E, (1 2)}
CaseGroup AB2Group();             // three spins, {E, (2 3)}
CaseGroup AAprimeBBprimeGroup();  // four spins, {E, (1 2)(3 4)}
CaseGroup C3v();                  // three spins, classes E, 2 C3, 3 sigma
CaseGroup C3();                   // three spins, cyclic, E marked '+'
CaseGroup RingGroup();            // six spins on a ring, order 12, two degenerate species

// The number of functions of a species in block F (from 1), after the degeneracy step.
int FunctionCount(const CaseGroup& g, int species, int block);

// The block's symmetry-adapted functions, as the case loop builds them.
std::vector<engine::BlockFunction> BlockFunctionsOf(const CaseGroup& g, int species, const engine::ProductBasis& basis,
                                                    int block);

}  // namespace enginetest
